// The help viewer: one small window of its own (the popup) showing the help
// contents or the rules page of a variant by its topic number (family number
// * 100 + place in the family). The pages are written on request from the
// variants' definitions; links between them use the "help:" scheme
// ("help:contents", "help:810").
#pragma once

#include <QObject>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace marquell {
class Catalogue;
}

namespace marquell::ui {

class HelpBrowser : public QTextBrowser {
 public:
  HelpBrowser(const Catalogue& catalogue, QWidget* parent);
  static QUrl TopicUrl(int topic);
  static QUrl ContentsUrl();
  // The topic shown: 0 for the contents, -1 for none.
  int Topic() const;

  QVariant loadResource(int type, const QUrl& name) override;

 private:
  const Catalogue& catalogue_;
};

class HelpWindows : public QObject {
 public:
  // The help windows belong to owner and go with it.
  HelpWindows(const Catalogue& catalogue, QWidget* owner);
  ~HelpWindows() override;

  // Opens the popup window at a rules topic (a page saying so when no variant
  // has that number) or at the contents, and brings it to the front.
  void ShowTopic(int topic);
  void ShowContents();
  // Closes every help window.
  void CloseAll();

  // The popup window and its browser; nullptr until first opened.
  QWidget* Window() const { return window_; }
  HelpBrowser* Browser() const { return browser_; }

 private:
  void Open(const QUrl& url);
  // Makes the popup a window of parent, keeping its place and visibility.
  void Adopt(QWidget* parent);

  const Catalogue& catalogue_;
  QWidget* owner_;
  QPointer<QWidget> window_;
  QPointer<HelpBrowser> browser_;
};

// The HTML of a help page: "contents" or a topic number.
QString HelpPageHtml(const Catalogue& catalogue, const QString& page);

}  // namespace marquell::ui
