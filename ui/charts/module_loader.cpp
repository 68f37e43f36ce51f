#include "ui/charts/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

namespace marquell::ui {
namespace {

QStringList ModuleFolders() {
  const QString app = QCoreApplication::applicationDirPath();
  QStringList folders{app};
#ifdef MARQUELL_INSTALL_MODULE_DIR
  folders << QDir(app).filePath(QStringLiteral(MARQUELL_INSTALL_MODULE_DIR));
#endif
  // The build folder last, so an installed program never picks up a build's copy.
#ifdef MARQUELL_BUILD_MODULE_DIR
  folders << QStringLiteral(MARQUELL_BUILD_MODULE_DIR);
#endif
  return folders;
}

}  // namespace

QFunctionPointer ResolveModuleSymbol(const char* name, const char* symbol) {
  // Each module is looked for once; a module that failed stays off.
  static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
  auto [it, fresh] = loaded.try_emplace(name);
  if (fresh) {
    for (const QString& folder : ModuleFolders()) {
      auto lib = std::make_unique<QLibrary>(QDir(folder).filePath(QString::fromLatin1(name)));
      if (lib->load()) {
        it->second = std::move(lib);
        break;
      }
    }
  }
  return it->second ? it->second->resolve(symbol) : nullptr;
}

}  // namespace marquell::ui
