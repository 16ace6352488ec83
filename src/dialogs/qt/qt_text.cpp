/*
 * Converts the program's Latin-1 and UTF-32 texts to QStrings; the Latin-1 forms all build on
 * label_text, so line breaks are unified before any later step.
 */
#include "dialogs/qt/qt_text.hpp"

namespace teeward::dialogs::qt {

QString label_text(std::string_view latin1) {
    QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
    // Pairs go first: otherwise CR LF would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

QString one_line(std::string_view latin1) {
    QString text = label_text(latin1);
    text.replace(QChar('\n'), QChar(' '));
    return text;
}

QString field_text(const std::u32string& characters) {
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

QString without_mnemonic(std::string_view latin1) {
    QString text = one_line(latin1);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&Save" gives "Save"; a lone "&" as the last character marks nothing and stays.
        if (text[i] == QChar('&') && i + 1 < text.size()) ++i;  // "&&" stands for one "&"
        out.append(text[i]);
    }
    return out;
}

}  // namespace teeward::dialogs::qt
