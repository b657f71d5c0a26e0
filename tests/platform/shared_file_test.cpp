/*
 * Sets SharedFile and RangeLock against real rivals: further openings in the same process, forked
 * children, and children that lock with plain fcntl as a foreign program would. Most tests use a
 * file of ten digits, each equal to its own offset, so that results show which bytes were touched.
 * The last fixture lets writers and readers loose on the same records at once and looks for lost
 * and half-done updates. Children report by their exit status, since a failed expectation in a
 * forked process would not reach the test.
 */
#include "platform/shared_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <list>
#include <thread>

#include "platform/folder.h"
#include "tests/support/folder.h"

namespace talvern::testing {
namespace {

namespace fs = std::filesystem;
using enum FileStatus;

constexpr char DATA[] = "DATA.GRV";

// A process that does some work and tells whether it went well.
class Child {
 public:
  // The child leaves by _exit, so it neither returns into the test nor runs the exit handlers and
  // destructors that it has copied from the parent.
  explicit Child(const std::function<bool()>& work) : id_(fork()) {
    if (id_ == 0) _exit(work() ? 0 : 1);
    EXPECT_GT(id_, 0);
  }
  // SIGKILL also ends a process that is stopped, and waitpid then clears it away. After Succeeds
  // the id is 0, so a process that has been waited for is not signalled again.
  ~Child() {
    if (id_ > 0 && kill(id_, SIGKILL) == 0) waitpid(id_, nullptr, 0);
  }
  // Two copies would both kill and wait for one process. This also rules out moving, so a Child is
  // returned or put in a list by constructing it in place.
  Child(const Child&) = delete;

  // Waits for the end of the process and gives up its id, so call it once at most. A status of 0
  // means a normal exit with code 0; death by a signal counts as failure.
  bool Succeeds() {
    int status = -1;
    return waitpid(std::exchange(id_, 0), &status, 0) > 0 && status == 0;
  }
  // Waits until it has called Freeze.
  bool Freezes() const {
    int status = 0;
    // WUNTRACED makes waitpid return for a stop as well as for an end. A child whose work failed
    // before Freeze therefore gives false, and the test does not wait forever.
    return waitpid(id_, &status, WUNTRACED) > 0 && WIFSTOPPED(status);
  }
  // The process stops with its locks still held. Nothing here wakes it, so it stays that way until
  // the destructor kills it.
  static bool Freeze() { return raise(SIGSTOP) == 0; }

 private:
  pid_t id_;
};

// Takes a lock the way any other program would, and keeps it until it is killed.
Child ForeignProgram(short type, off_t start, off_t length) {
  return Child([=] {
    // A length of 0 reaches to the end of the file, however long it grows.
    struct flock lock = {.l_type = type, .l_whence = SEEK_SET, .l_start = start, .l_len = length};
    // The lock belongs to the process that takes it, so the child takes it after the fork. The
    // descriptor stays open, because closing it would drop the lock.
    return fcntl(open(DATA, O_RDWR), F_SETLK, &lock) == 0 && Child::Freeze();
  });
}

class SharedFiles : public InFolder {
 protected:
  SharedFiles() { WriteFile(DATA, "0123456789"); }
};

TEST_F(SharedFiles, OnlyExtendAndSetLengthChangeTheSize) {
  SharedFile file(DATA);
  EXPECT_EQ(file.Read({8, 3}), TooShort);
  // An offset before the start is answered like one past the end.
  EXPECT_EQ(file.Read({-1, 3}), TooShort);
  EXPECT_EQ(*file.ReadSome({8, 3}), "89");
  // Bytes 8 to 10 would go one past the end, so not even the part that fits is written. Two bytes
  // at 8 end exactly at the size of 10 and are accepted.
  EXPECT_EQ(file.Write(8, "abc"), TooShort);
  EXPECT_EQ(ReadFile(DATA), "0123456789");
  EXPECT_TRUE(file.Write(8, "ab"));
  EXPECT_TRUE(file.Extend(10, "c"));
  EXPECT_EQ(ReadFile(DATA), "01234567abc");
  EXPECT_TRUE(file.SetLength(2));
  EXPECT_EQ(*file.Size(), 2);
}

TEST_F(SharedFiles, AFailedOpenAnswersEveryOperation) {
  SharedFile file("NONE.GRV");
  EXPECT_EQ(file.Read({0, 1}), Missing);
  EXPECT_EQ(file.Extend(0, "a"), Missing);
  // A lock on a file that did not open passes on the reason for the failed open.
  EXPECT_EQ(RangeLock(file, {0, 1}).Taken(), Missing);
  EXPECT_FALSE(fs::exists("NONE.GRV"));
}

TEST_F(SharedFiles, ALockKeepsOthersOffExactlyItsBytes) {
  SharedFile other(DATA);
  {
    // Covers the bytes 3 to 6; their neighbours at 2 and 7 must stay free.
    OtherStation holder(DATA, {3, 4});
    for (int offset = 0; offset < 10; ++offset) {
      const FileStatus expected = offset >= 3 && offset < 7 ? Held : Ok;
      EXPECT_EQ(other.Read({offset, 1}), expected) << offset;
      EXPECT_EQ(other.Write(offset, "-"), expected) << offset;
      EXPECT_EQ(RangeLock(other, {offset, 1}).Taken(), expected) << offset;
    }
    // Twelve bytes from 0 would run over the locked ones, and a length of 6 would cut off byte 6,
    // which is locked.
    EXPECT_EQ(other.Extend(0, "abcdefghijkl"), Held);
    EXPECT_EQ(other.SetLength(6), Held);
    // This opens and closes the file once more in the same process. Plain fcntl locks of a process
    // are lost at such a close; the last check in this block shows that these are not.
    EXPECT_EQ(*SharedFile(DATA).Size(), 10);
    EXPECT_TRUE(holder.File.Write(4, "ok"));
    // The dashes come from the loop, 3 and 6 were protected by the lock, and the holder itself
    // wrote the two bytes between.
    EXPECT_EQ(*holder.File.Read({0, 10}), "---3ok6---");
    EXPECT_EQ(other.Read({3, 1}), Held) << "neither a close nor the holder's own work unlocks";
  }
  EXPECT_TRUE(other.Read({0, 10}));
}

TEST_F(SharedFiles, ALockEndsWithItsOwnerAndNotWithAMove) {
  SharedFile file(DATA);
  std::optional<RangeLock> first(std::in_place, file, ByteRange{0, 1});
  std::optional<RangeLock> second(std::move(*first));
  // Destroying the lock that was moved from must not release the range, which now belongs to
  // second.
  first.reset();
  EXPECT_EQ(SharedFile(DATA).Read({0, 1}), Held);
  second.reset();
  EXPECT_TRUE(SharedFile(DATA).Read({0, 1}));
}

TEST_F(SharedFiles, AKilledHoldersLockIsGone) {
  {
    const Child holder([] {
      const OtherStation station(DATA, {0, 10});
      // The process is killed while it stands here, so no destructor of station gets to release
      // the lock; the system has to do it.
      return Child::Freeze();
    });
    ASSERT_TRUE(holder.Freezes());
    EXPECT_EQ(SharedFile(DATA).Read({0, 1}), Held);
  }
  EXPECT_TRUE(SharedFile(DATA, OpenMode::Exclusive).Write(0, "a"));
}

TEST_F(SharedFiles, AnotherProgramsLockOnARangeCountsAsAStations) {
  // Locks the bytes 3 to 6. The first three attempts below each touch one locked byte, 6 or 3,
  // while the write at 7 touches none.
  const Child program = ForeignProgram(F_WRLCK, 3, 4);
  ASSERT_TRUE(program.Freezes());
  SharedFile file(DATA);
  EXPECT_EQ(file.Read({6, 2}), Held);
  EXPECT_EQ(file.Write(2, "ab"), Held);
  EXPECT_EQ(RangeLock(file, {0, 4}).Taken(), Held);
  EXPECT_TRUE(file.Write(7, "ab"));
}

TEST_F(SharedFiles, AnotherProgramsLockOnTheWholeFileFailsUsAtOnce) {
  // Even a shared lock on the whole file, which would let other readers in, has to stop our reads.
  for (short type : {F_WRLCK, F_RDLCK}) {
    const Child program = ForeignProgram(type, 0, 0);
    ASSERT_TRUE(program.Freezes());
    SharedFile file(DATA);
    EXPECT_EQ(file.Read({0, 1}), Held);
    EXPECT_EQ(file.Write(0, "a"), Held);
    EXPECT_EQ(RangeLock(file, {0, 1}).Taken(), Held);
    // A file that someone else holds must not be mistaken for one on which locks do not work.
    EXPECT_TRUE(LocksWork(DATA));
  }
}

TEST_F(SharedFiles, AnExclusiveOpenAndAnyOtherShutEachOtherOut) {
  SharedFile reader(DATA, OpenMode::Read);
  EXPECT_EQ(SharedFile(DATA, OpenMode::Exclusive).Opened(), Held);
  // An open reader is enough to keep an exclusive open out, so it has to go first.
  reader.Close();
  const SharedFile exclusive(DATA, OpenMode::Exclusive);
  EXPECT_TRUE(exclusive.Read({0, 10}));
  for (OpenMode mode : {OpenMode::Read, OpenMode::Update, OpenMode::Exclusive}) {
    EXPECT_EQ(SharedFile(DATA, mode).Opened(), Held);
  }
  // The size can be had even while the file is shut to every mode of opening.
  EXPECT_EQ(*SizeOfFile(DATA), 10);
}

TEST_F(SharedFiles, AStationThatMayOnlyReadOpensAndItsWritesFail) {
  // Opened and locked while writing is still allowed: as the refused RangeLock below shows, a
  // station that may only read cannot take a lock.
  const OtherStation holder(DATA, {9, 1});
  MakeFolderReadOnly();
  const Unprivileged nobody;
  SharedFile file(DATA);
  EXPECT_EQ(*file.Read({0, 3}), "012");
  // Reading without the right to write must still respect the locks of others.
  EXPECT_EQ(file.Read({9, 1}), Held);
  EXPECT_EQ(file.Write(0, "a"), Refused);
  EXPECT_EQ(file.SetLength(0), Refused);
  EXPECT_EQ(RangeLock(file, {0, 1}).Taken(), Refused);
  EXPECT_EQ(SharedFile(DATA, OpenMode::CreateNew).Opened(), Exists);
  EXPECT_EQ(SharedFile("NEW.GRV", OpenMode::CreateNew).Opened(), Refused);
  EXPECT_TRUE(LocksWork("NEW.GRV"));
}

TEST_F(SharedFiles, ANewFileIsForThoseWhoMayWriteToItsFolder) {
  // The new file is open to the group if the folder is writable for the group, and never to the
  // rest of the world. The mask of 077 in the second case must not take the group's rights away.
  for (const auto& [folderMode, mask, fileMode] :
       {std::tuple{0755, 0, 0600}, {0775, 077, 0660}, {0777, 0, 0660}}) {
    fs::permissions(".", fs::perms(folderMode));
    const mode_t previous = umask(mask);
    EXPECT_TRUE(SharedFile("NEW.GRV", OpenMode::CreateNew).Opened());
    // The mask belongs to the whole process, so it is put back before anything else creates a
    // file.
    umask(previous);
    EXPECT_EQ(fs::status("NEW.GRV").permissions(), fs::perms(fileMode));
    fs::remove("NEW.GRV");
  }
}

TEST_F(SharedFiles, APipeInAFilesPlaceStallsNobody) {
  ASSERT_EQ(mkfifo("PIPE.GRV", 0600), 0);
  // An ordinary open of a pipe for reading waits until a writer comes, and here none ever does.
  EXPECT_EQ(SharedFile("PIPE.GRV", OpenMode::Read).Read({0, 1}), Refused);
}

// A record is one count written twice, by two writes, so a reader could tell half an update.
class BusyFile : public InFolder {
 protected:
  static constexpr int RECORDS = 2;
  static constexpr int HALF = 3000;  // the second record straddles pages

  BusyFile() { WriteFile(DATA, Padded("", RECORDS * 2 * HALF)); }

  // Record 1 is {6000, 6000}: its first half starts at 6000 and its second at 9000.
  static ByteRange Range(int record) { return {record * 2 * HALF, 2 * HALF}; }
  // Reads the first half without a lock, so it is meant for when the writers are done.
  static int Count(int record) { return TextToInt(After(ReadFile(DATA), Range(record).Offset)); }

  static FileResult AddOne(int record) {
    SharedFile file(DATA);
    const RangeLock lock(file, Range(record));
    if (!lock) return lock.Taken();
    const Result<std::string> bytes = file.Read(Range(record));
    // The padding fills the whole half, so nothing of the old text is left behind the new number.
    const std::string half = Padded(IntToText(TextToInt(bytes->substr(0, 9)) + 1), HALF);
    const bool done = bytes && file.Write(Range(record).Offset, half) &&
                      file.Write(Range(record).Offset + HALF, half);
    // A failure under the lock is given as Refused and never as Held, so a caller that repeats on
    // Held does not hide it.
    return {done ? Ok : Refused};
  }

  // Reads until every record has reached that count.
  static bool SeesNoTornRecord(int lastCount) {
    const SharedFile file(DATA);
    // complete counts the reads in a row that found the last count. As the turns go round the
    // records, RECORDS such reads in a row cover every one of them.
    for (int turn = 0, complete = 0; complete < RECORDS; ++turn) {
      const Result<std::string> bytes = file.Read(Range(turn % RECORDS));
      // A read that succeeds must find two equal halves, and a read that fails may do so for no
      // other reason than a lock.
      if (bytes ? bytes->substr(0, HALF) != bytes->substr(HALF) : bytes != Held) return false;
      complete = TextToInt(bytes->substr(0, 9)) == lastCount ? complete + 1 : 0;
    }
    return true;
  }

  static void RunStations(int writers, int updates, const std::function<bool(int)>& update) {
    std::list<Child> stations;
    for (int writer = 0; writer < writers; ++writer) {
      stations.emplace_back([&] {
        // Each writer updates the records in turn, each of them updates times, so every count must
        // end at writers * updates, such as 4 * 500 = 2000.
        for (int turn = 0; turn < updates * RECORDS; ++turn) {
          if (!update(turn % RECORDS)) return false;
        }
        return true;
      });
    }
    // The readers run beside the writers, and end well only when they have seen the last count.
    std::list<Child> readers;
    for (int reader = 0; reader < 3; ++reader) {
      readers.emplace_back([&] { return SeesNoTornRecord(writers * updates); });
    }
    for (Child& station : stations) ASSERT_TRUE(station.Succeeds());
    // With a wrong count the readers would never finish. The assertion then leaves before they are
    // waited for, and the destructors kill them.
    for (int record = 0; record < RECORDS; ++record) ASSERT_EQ(Count(record), writers * updates);
    for (Child& reader : readers) EXPECT_TRUE(reader.Succeeds());
  }
};

TEST_F(BusyFile, ProcessesLoseNoUpdateAndSeeNoTornRecord) {
  RunStations(4, 500, [](int record) {
    // With four writers on two records, Held is to be expected and is tried again; any other
    // failure ends the writer.
    FileResult result;
    while ((result = AddOne(record)) == Held) std::this_thread::yield();
    return result == Ok;
  });
}

TEST_F(BusyFile, ReadersNeverMakeTheOnlyWritersLockFail) {
  // There is no second try here, so one Held caused by a reader makes the writer fail.
  RunStations(1, 2000, [](int record) { return AddOne(record) == Ok; });
}

}  // namespace
}  // namespace talvern::testing
