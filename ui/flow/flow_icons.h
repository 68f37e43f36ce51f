// Small pictures of the game-flow windows, drawn with QPainter so they stay
// sharp at any size: tree folders and games, players, the players dialog's
// buttons and the move-history rows.
#pragma once

#include <QIcon>

namespace marquell::ui::flow_icons {

QIcon Folder();
// A game of the trees; its Selected mode shows the face-up look used while the
// node is selected.
QIcon Game();
QIcon Player();
QIcon AddPlayer();
QIcon EditPlayer();
QIcon DeletePlayer();
// A move of the history list.
QIcon Move();

}  // namespace marquell::ui::flow_icons
