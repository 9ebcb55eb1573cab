#pragma once

#include "CommandResources.h"
#include "DocumentTemplate.h"

#include <vector>

// Command identifiers, menu 128, accelerators 128, the toolbar and the document-type string 128 of the
// program (the standard identifiers are in StandardCommands.h).
namespace QuellorCommands {
constexpr int DeletePoint = 32771;
constexpr int LineParameters = 32772;
constexpr int WorkFieldSize = 32773;
constexpr int SetPotentials = 32774;
constexpr int DrawEquipotentials = 32775;
constexpr int LinePotentialValues = 32776;
constexpr int CoefficientTable = 32777;
constexpr int DeleteAllPoints = 32779;
constexpr int StartWork = 32780;
constexpr int ResultantVectors = 32781;
constexpr int ChargeVectors = 32782;
constexpr int ImageVectors = 32783;
constexpr int FieldAndLineParameters = 32784;
constexpr int RestorePicture = 32785;
constexpr int LabReport = 32786;
constexpr int SavePicture = 32787;
constexpr int ExportPoints = 32788;
constexpr int ExactModel = 32789; // a check item: the exact model of the field instead of the course's

// "Quellor\n\nQuel\nQuel Files (*.qlr)\n.qlr\nQuellor.Document\nQuel Document"
extern const char* const kDocumentString;
// The document template of that string, a new study named in the menus' language.
DocumentTemplate Template();

// The setting that keeps the answer key from the students: with it true the menu has no "ПТ" popup
// (the computed line potentials) and its command is not bound. Off by default.
constexpr const char* kHideAnswerKeySetting = "Lab/HideAnswerKey";
bool AnswerKeyHidden();

// The menu, with or without the answer key's popup.
std::vector<MenuPopup> Menu(bool withAnswerKey = true);
std::vector<Accelerator> Accelerators();
// Three 130 × 15 px buttons cut from the toolbar strip: start work, delete point, delete all points.
ToolbarLayout Toolbar();
// The guide's HTML resource in a language ("ru", "en", "en_GB", ...): English for English, Russian for
// every other language.
QString GuideResource(const QString& languageCode);
} // namespace QuellorCommands
