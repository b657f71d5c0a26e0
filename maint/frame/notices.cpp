#include "maint/frame/notices.h"

#include "maint/frame/keyboard.h"

namespace talvern::grevman {
namespace {

void ShowNoticeStatus(const Utility& utility, const Notice& notice) {
  if (!notice.Status.empty()) ShowStatus(utility, notice.Status);
}

void ShowNoticeBox(const Utility& utility, const Notice& notice) {
  if (notice.Text.size() == 1) {
    ShowMessage(utility, notice.Text.front(), notice.Style);
  } else {
    ShowMessageLines(utility, notice.Text, notice.Style);
  }
}

}  // namespace

void ShowNotice(const Utility& utility, const Outcome& notice) {
  if (!notice) return;
  RestoreMainScreen(utility);
  ShowNoticeStatus(utility, *notice);
  ShowNoticeBox(utility, *notice);
  if (!notice->WaitsForKey) return;
  WaitKey();
  RestoreMainScreen(utility);
}

void ShowNoticeOverForm(const Utility& utility, const Notice& notice) {
  ShowNoticeStatus(utility, notice);
  const ScreenImage formScreenImage = SaveScreen();
  ShowNoticeBox(utility, notice);
  WaitKey();
  RestoreScreen(formScreenImage);
}

Notice Refusal(const std::string& status, const std::string& text) {
  return {status, {text}, ColorTable::REFUSAL};
}

Notice AccessRefusal(const std::string& denial) {
  return {denial,
          {"Sorry, but you do not seem to have the", "necessary access rights to this file. "}};
}

Notice RecordBeingModified() {
  return {TRY_AGAIN_LATER,
          {"Sorry, but that record is currently", "being modified by someone else."}};
}

Outcome NoticeOfFailure(FileResult result, const std::string& denial, const Notice& whenHeld) {
  if (result) return NO_NOTICE;
  return result == FileStatus::Held ? whenHeld : AccessRefusal(denial);
}

}  // namespace talvern::grevman
