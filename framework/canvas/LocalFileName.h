#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names are bytes. A name decoded to text keeps each byte that is not part of valid UTF-8 as the
// code point U+DC00 + byte (a lone low surrogate, which no valid text holds), so that Bytes gives back
// the very bytes: a command line's "\xff\xfe.qlr" is written as that name, not as two U+FFFD.
class LocalFileName {
public:
    static QString FromBytes(const QByteArray& bytes);
    static QByteArray Bytes(const QString& name);
    // The command line's arguments decoded so.
    static QStringList Arguments(int argc, char* argv[]);
};
