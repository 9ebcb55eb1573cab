#pragma once

#include "CommandResources.h"
#include "DocumentTemplate.h"
#include "StandardCommands.h"

#include <vector>

// Command identifiers, menu 128, accelerators 128 and the document-type string 128 of the program.
namespace MutaviCommands {
constexpr int Image = 32771;
constexpr int CloseAllImages = 32772;
constexpr int Scheme = 32773;
constexpr int Start = 32774;
constexpr int SetParameters = 32775;
constexpr int GraphsAndFormulas = 32776;
// The journal's commands; Delete Row, Clear Journal and Print take the framework's identifiers of the
// kind.
constexpr int ExportCsv = 32777;
constexpr int ExportPdf = 32778;
constexpr int ViewJournal = 32779;
constexpr int ExactModel = 32780; // a check item: the meters follow Maxwell's M
constexpr int ExportXlsx = 32781;
constexpr int DeleteRow = StandardCommand::EditClear;
constexpr int ClearJournal = StandardCommand::EditClearAll;
constexpr int Print = StandardCommand::FilePrint;
constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;

// "Mutavi\n\nMuta\n\n\nMutavi.Document\nMuta Document"
extern const char* const kDocumentString;
// The document template of that string, a new journal named in the menus' language.
DocumentTemplate Template();
// The open and save dialogs' choices: the journal, then all files.
extern const char* const kFileFilter;
extern const char* const kFileExtension; // ".mtv"

std::vector<MenuPopup> Menu();
std::vector<Accelerator> Accelerators();
// The guide's HTML resource in a language ("en", "ru", "ru_RU", ...): Russian for Russian, English for
// every other language.
QString GuideResource(const QString& languageCode);
} // namespace MutaviCommands
