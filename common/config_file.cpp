#include "common/config_file.h"

#include "common/data_files.h"

namespace talvern {
namespace {

Result<ConfigRec> ReadConfigFile() {
  return ReadRecord<ConfigRec>(SharedFile(CONFIG_FILE, OpenMode::Read));
}

// A station that is still creating the file has it open, which makes this give Held.
FileResult CompleteShortFile() {
  SharedFile file(CONFIG_FILE, OpenMode::Exclusive);
  const FileResult read = ReadRecord<ConfigRec>(file);
  return read == FileStatus::TooShort ? file.Extend(0, Encode(ConfigRec{})) : read;
}

}  // namespace

Result<ConfigRec> LoadOrCreateConfig() {
  Result<ConfigRec> config = ReadConfigFile();
  if (config == FileStatus::Missing) {
    const FileResult created = CreateDataFile(CONFIG_FILE, Encode(ConfigRec{}));
    if (!created) return created;
    config = ReadConfigFile();
  }
  if (config == FileStatus::TooShort) {
    if (const FileResult completed = CompleteShortFile(); !completed) return completed;
    config = ReadConfigFile();
  }
  return config;
}

}  // namespace talvern
