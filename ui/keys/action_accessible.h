// Menu items whose caption does not say what they are: a recent-games entry
// with no game in it, the menu bar's spacing items. Qt names a menu item by
// its caption alone, so these get an accessible interface of their own.
#pragma once

class QAction;
class QString;

namespace marquell::ui {

// The name a screen reader gives the item while its caption is empty.
void SetEmptyCaptionName(QAction* action, const QString& name);
// The item only keeps the status items apart: a separator to assistive
// technology, which it never stops on.
void MarkAsSpacing(QAction* action);

}  // namespace marquell::ui
