// marquell-cli export and stats, built as a module that the command line
// loads only for them: they read the user's settings through Qt 6 Core, which
// every other command does without (and starts faster for it).
#include <filesystem>
#include <iostream>
#include <string>

#include "cli_scores.h"
#include "engine/headless.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_settings.h"
#include "scores/format.h"
#include "scores/score.h"
#include "settings/data.h"
#include "variants/catalogue.h"

namespace marquell {
namespace {

// The user's settings, data folder and locale, read only.
struct UserData {
  QtSettingsStore store{std::string(kProductName) + " " + kProductVersion};
  AppSettings data{store};
  SystemClock clock;
  DiskFileSystem files;
  QtLocale locale;
  SilentMessages messages;
  ScoreBook score{data, GameCatalogue(), clock};
  UserData() {
    data.Init(kProductName, kProductVersion);
    data.SetDefaultGName(GameCatalogue().GetGame(1));
    data.SetDataRoot(UserDataRoot());
    score.SetPlatform(files, locale, messages);  // reads only: nothing to tell
  }
  void WarnSkipped() const {
    if (score.SkippedLines() > 0)
      std::cerr << "marquell-cli: " << score.SkippedLines()
                << " score lines were not readable and have been left out\n";
    if (score.UnreadFiles() > 0)
      std::cerr << "marquell-cli: " << score.UnreadFiles() << " score files could not be read\n";
  }
};

int Stats() {
  UserData u;
  u.score.OpenAllScore();
  u.WarnSkipped();
  for (const std::string& line : GeneralSummary(u.score.GetGenStat(), u.locale))
    std::cout << line << '\n';
  return 0;
}

// Whether path lies in folder (both made absolute, links and dots resolved
// as far as they exist).
bool IsInside(const std::filesystem::path& path, const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path f = fs::weakly_canonical(folder, ec);
  if (ec || f.empty()) return false;
  const fs::path p = fs::weakly_canonical(path, ec);
  if (ec) return true;  // cannot tell: refuse
  auto pi = p.begin();
  for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
    if (fi->empty()) continue;  // the trailing separator
    if (pi == p.end() || *pi != *fi) return false;
  }
  return true;
}

int Export(const std::string& file, bool force) {
  UserData u;
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(file, ec);
  const std::string where = ec ? file : path.string();
  // The report never replaces the program's own files (the settings file and
  // the data files, with the temporary names they are written under, all in
  // the program's two folders), with or without --force, and replaces another
  // existing file only when asked to.
  const std::string settings_folder =
      std::filesystem::path(u.store.FileName()).parent_path().string();
  if (!u.data.AppCompDir().empty() && IsInside(path, u.data.AppCompDir())) {
    std::cerr << "marquell-cli: \"" << where
              << "\" is in the program's data folder; export to a file elsewhere\n";
    return 1;
  }
  if (!settings_folder.empty() && IsInside(path, settings_folder)) {
    std::cerr << "marquell-cli: \"" << where
              << "\" is in the program's settings folder; export to a file elsewhere\n";
    return 1;
  }
  if (!force &&
      std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) {
    std::cerr << "marquell-cli: \"" << where << "\" exists; add --force to replace it\n";
    return 1;
  }
  u.score.OpenAllScore();
  u.WarnSkipped();
  const bool ok = u.score.WriteStat(where);
  u.score.CloseScore();
  if (ok)
    std::cout << "Statistics Successfully Exported to " << where << '\n';
  else
    std::cerr << "marquell-cli: the statistics could not be exported to the file \"" << where
              << "\"\n";
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace marquell

#if defined(__GNUC__)
#define MARQUELL_EXPORT __attribute__((visibility("default")))
#else
#define MARQUELL_EXPORT
#endif

extern "C" MARQUELL_EXPORT int marquell_cli_scores(const char* command, const char* file,
                                                   int force) {
  const std::string cmd = command;
  if (cmd == "stats") return marquell::Stats();
  if (cmd == "export" && file != nullptr) return marquell::Export(file, force != 0);
  return 2;
}
