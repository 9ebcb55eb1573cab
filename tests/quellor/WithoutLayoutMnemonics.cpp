// Quellor built for a test without the layout filter: this Install, linked ahead of the framework's
// library, stands in for the one that installs the filter, so the program's mnemonics are Qt's alone.
// Beside the real program it shows that the filter is what makes a Cyrillic mnemonic answer to the
// Latin key at its place.
#include "LayoutMnemonics.h"

void LayoutMnemonics::Install() {}
