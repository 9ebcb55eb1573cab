#pragma once

#include "CoreMessage.h"

#include <QString>

// A message of the core in the program's language: its pattern and each nested pattern looked up in the
// catalogues under their contexts, the verbatim arguments (numbers, paths, system errors) as they are.
QString CoreMessageText(const CoreMessage& message);
