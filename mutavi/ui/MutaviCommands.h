#pragma once

#include "CommandResources.h"

#include <vector>

// Command identifiers, menu 128, accelerators 128 and the document-type string 128 of the program.
namespace MutaviCommands {
constexpr int Image = 32771;
constexpr int CloseAllImages = 32772;
constexpr int Scheme = 32773;
constexpr int Start = 32774;
constexpr int SetParameters = 32775;
constexpr int GraphsAndFormulas = 32776;
constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;

// "Mutavi\n\nMuta\n\n\nMutavi.Document\nMuta Document"
extern const char* const kDocumentString;

std::vector<MenuPopup> Menu();
std::vector<Accelerator> Accelerators();
} // namespace MutaviCommands
