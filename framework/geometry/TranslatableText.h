#pragma once

// Marks a fixed text of a Qt-free core that the user interface shows in the program's language: the
// interface looks it up with QCoreApplication::translate(context, text), and lupdate collects it into the
// catalogues (it reads this macro as QT_TRANSLATE_NOOP). The core itself always uses the source text.
#define LAB_TRANSLATE_NOOP(context, text) text
