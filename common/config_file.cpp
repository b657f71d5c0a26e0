#include "common/config_file.h"

#include "common/data_files.h"

namespace talvern {
namespace {

Result<ConfigRec> ReadConfigFile() {
  return ReadRecord<ConfigRec>(SharedFile(CONFIG_FILE, OpenMode::Read));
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
    // A station that is still creating the file has it open, which makes this give Held. What a
    // damaged disk left of the operator's settings is kept as CONFIG.BAD.
    const FileResult completed = RebuildDataFile(CONFIG_FILE, Encode(ConfigRec{}));
    if (!completed) return completed;
    config = ReadConfigFile();
  }
  return config;
}

}  // namespace talvern
