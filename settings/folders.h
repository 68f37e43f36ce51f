// The files of the data folder and the names that may become file names.
#pragma once

#include <string>

#include "settings/data.h"
#include "settings/files.h"

namespace marquell {

// Creates AppCompDir, then AppDir, when missing. False when either is not a
// folder afterwards.
bool EnsureDataFolders(const AppSettings& data, IFileSystem& files);

// Makes the data folders, waits for the data folder's lock and reads the
// settings afresh. Every change of the player list and every game recorded
// hold it, so a change made in another window is whole, and seen, before
// this one starts. nullptr without a data folder.
HeldLock HoldDataFolder(AppSettings& data, IFileSystem& files);

// True when name can be a file name in the data folder on every desktop system:
// not empty, not "." or "..", no path separator, no control character and none
// of : * ? " < > |, no trailing dot or blank, and not a device name (CON, PRN,
// AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case, alone or before a dot).
bool IsSafeFileName(const std::string& name);

// AppDir + player + ".sre"; empty when there is no data folder or the name
// could leave it.
std::string ScoreFile(const AppSettings& data, const std::string& player);
// AppDir + "fav.dat"; empty when there is no data folder.
std::string FavFile(const AppSettings& data);

}  // namespace marquell
