#pragma once

// Command identifiers of the framework's standard commands.
namespace StandardCommand {
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileClose = 57602;
constexpr int FileSave = 57603;
constexpr int FileSaveAs = 57604;
constexpr int FilePrint = 57607;
constexpr int FileMruFirst = 57616; // the recent-file entries take 57616, 57617, ...
constexpr int EditClear = 57632;
constexpr int EditClearAll = 57633;
constexpr int EditCopy = 57634;
constexpr int EditCut = 57635;
constexpr int EditPaste = 57637;
constexpr int EditUndo = 57643;
constexpr int EditRedo = 57644;
constexpr int AppAbout = 57664;
constexpr int AppExit = 57665;
constexpr int HelpGuide = 57670; // F1: the program's guide
constexpr int NextPane = 57680;
constexpr int PrevPane = 57681;
} // namespace StandardCommand
