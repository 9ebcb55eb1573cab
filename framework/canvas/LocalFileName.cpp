/*
 * Decodes by taking one valid UTF-8 sequence at a time and escaping a single byte wherever none
 * starts. Encoding reverses this: the text between escapes becomes UTF-8 and each escape its one
 * byte.
 */
#include "LocalFileName.h"

namespace {

constexpr char16_t kEscape = 0xDC00; // a byte b that is no UTF-8 becomes U+DC00 + b (0x80 ≤ b ≤ 0xFF)

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes[i] (no overlong form, no surrogate, at most
// U+10FFFF), or 0.
qsizetype SequenceAt(const QByteArray& bytes, qsizetype i) {
    const auto at = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF start no sequence; 0xC0 and 0xC1 could only begin
    // overlong forms.
    const qsizetype length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (length == 0 || i + length > bytes.size())
        return 0;
    for (qsizetype k = 1; k < length; ++k)
        if (!Continuation(at(i + k)))
            return 0;
    // Four leads narrow the second byte's range: E0 80 and F0 80 would be overlong, ED A0 a
    // surrogate, and F4 90 beyond U+10FFFF.
    const unsigned char second = length > 1 ? at(i + 1) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

} // namespace

QString LocalFileName::FromBytes(const QByteArray& bytes) {
    QString name;
    for (qsizetype i = 0; i < bytes.size();) {
        if (const qsizetype length = SequenceAt(bytes, i)) {
            name += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        } else {
            // Moves on by one byte only, so valid text right after a bad byte survives: C3 41
            // gives U+DCC3 and "A".
            name += QChar(char16_t(kEscape + static_cast<unsigned char>(bytes[i++])));
        }
    }
    return name;
}

QByteArray LocalFileName::Bytes(const QString& name) {
    QByteArray bytes;
    qsizetype run = 0; // start of the text not yet encoded
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A low surrogate after a high one is half of a real character, not an escape: U+10080 is
        // D800 DC80 and must stay in the text run.
        const bool afterHigh = i > 0 && name[i - 1].isHighSurrogate();
        if (unit >= kEscape + 0x80 && unit <= kEscape + 0xFF && !afterHigh) {
            bytes += name.mid(run, i - run).toUtf8();
            bytes += char(unit - kEscape);
            run = i + 1;
        }
    }
    // Encodes the text after the last escape, or the whole name when it has none.
    return bytes + name.mid(run).toUtf8();
}

QStringList LocalFileName::Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(FromBytes(QByteArray(argv[i])));
    return arguments;
}
