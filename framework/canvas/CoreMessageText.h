#pragma once

#include "CoreMessage.h"

#include <QString>

class QTranslator;

// A message of the core in the program's language: its pattern and each nested pattern looked up in the
// catalogues under their contexts, the verbatim arguments (numbers, paths, system errors) as they are.
QString CoreMessageText(const CoreMessage& message);
// The same message looked up in catalogue alone; a pattern that it lacks stays the source text.
QString CoreMessageText(const CoreMessage& message, const QTranslator& catalogue);
