/*
 * Runs the export and stats commands after checking their arguments, in one of three builds. The
 * entry may be linked in directly, the build may have no scores support and refuse, or the entry
 * may come from a shared module found at run time with dlopen. Every argument other than --force
 * is taken as a file name; export needs exactly one and stats takes no arguments at all.
 */
#include "cli_scores.h"

#include <filesystem>
#include <iostream>

#ifdef MARQUELL_HAVE_SCORES_MODULE
#include <dlfcn.h>
#endif

namespace marquell {
namespace {

// Exit code for a usage error, the same 2 that the module's entry returns for an unknown command.
constexpr int kUsage = 2;

#ifdef MARQUELL_HAVE_SCORES_MODULE
constexpr const char* kModule = "libmarquell_cli_scores.so";

// Where the module may lie: beside the program, in the installed module
// folder, and last the build folder, so that an installed program never picks
// up a build's copy.
std::vector<std::filesystem::path> ModuleFolders() {
  namespace fs = std::filesystem;
  std::vector<fs::path> folders;
  std::error_code ec;
  // When /proc/self/exe cannot be read, only the build folder is searched.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    folders.push_back(exe.parent_path());
    folders.push_back(exe.parent_path() / MARQUELL_CLI_INSTALL_MODULE_DIR);
  }
  folders.emplace_back(MARQUELL_CLI_BUILD_MODULE_DIR);
  return folders;
}

using Entry = decltype(&marquell_cli_scores);

// Tries each folder in order and returns the first entry found, while tried collects every path
// attempted for the error message. A library that loads without the symbol is closed and the
// search goes on. A library that has the symbol stays open so that the entry can be called.
Entry LoadEntry(std::string& tried) {
  for (const std::filesystem::path& folder : ModuleFolders()) {
    const std::string file = (folder / kModule).lexically_normal().string();
    tried += "\n  " + file;
    void* lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) continue;
    if (void* sym = dlsym(lib, "marquell_cli_scores")) return reinterpret_cast<Entry>(sym);
    dlclose(lib);
  }
  return nullptr;
}
#endif

}  // namespace

int ScoresCommand(const std::string& command, const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool force = false;
  for (const std::string& a : args) {
    if (a == "--force")
      force = true;
    else
      files.push_back(a);
  }
  const bool is_export = command == "export" && files.size() == 1;
  // "stats --force" is a usage error, because it is args, not files, that must be empty.
  const bool is_stats = command == "stats" && args.empty();
  if (!is_export && !is_stats) {
    std::cerr << "usage:\n  marquell-cli export FILE [--force]\n  marquell-cli stats\n";
    return kUsage;
  }
#if defined(MARQUELL_SCORES_LINKED)
  return marquell_cli_scores(command.c_str(), is_export ? files[0].c_str() : nullptr,
                             force ? 1 : 0);
#elif !defined(MARQUELL_HAVE_SCORES_MODULE)
  (void)force;
  std::cerr << "marquell-cli: " << command
            << " reads the user's settings through Qt 6 Core, which this build is without\n";
  return 1;
#else
  std::string tried;
  const Entry entry = LoadEntry(tried);
  if (entry == nullptr) {
    std::cerr << "marquell-cli: " << command << " needs the module " << kModule
              << ", which could not be loaded from:" << tried << '\n';
    return 1;
  }
  return entry(command.c_str(), is_export ? files[0].c_str() : nullptr, force ? 1 : 0);
#endif
}

}  // namespace marquell
