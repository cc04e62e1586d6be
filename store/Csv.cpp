/*
 * Writes and reads comma-separated records. appendRecord quotes only the fields that need it.
 * Reader walks a view of the text one character at a time and counts lines, so each record and
 * each fault can name its line. After its first fault it reads nothing more.
 */
#include "store/Csv.h"

namespace zevavir::store::csv {

void appendRecord(QString& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        const QString& f = fields[i];
        // Example: ab"c is written as "ab""c", and abc is written as it stands.
        bool quote = false;
        for (QChar c : f) {
            if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
                quote = true;
                break;
            }
        }
        if (!quote) {
            out += f;
            continue;
        }
        out += u'"';
        for (QChar c : f) {
            if (c == u'"')
                out += u'"';
            out += c;
        }
        out += u'"';
    }
    out += QStringLiteral("\r\n");
}

bool Reader::next(Record& record) {
    record.fields.clear();
    const qsizetype n = m_text.size();
    // Blank lines between records carry nothing.
    while (m_pos < n && (m_text[m_pos] == u'\r' || m_text[m_pos] == u'\n')) {
        if (m_text[m_pos] == u'\r' && m_pos + 1 < n && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }
    // Once an error is set, every later call returns false.
    if (m_pos >= n || !m_error.isEmpty())
        return false;
    record.line = m_line;
    QString field;
    for (;;) {
        if (m_pos < n && m_text[m_pos] == u'"') {
            // Quoted field: up to the quote not followed by another quote.
            const int startLine = m_line;
            ++m_pos;
            for (;;) {
                if (m_pos >= n) {
                    m_error = QStringLiteral("「\"」で始まった項目が閉じられていません。");
                    m_errorLine = startLine;
                    return false;
                }
                const QChar c = m_text[m_pos];
                if (c == u'"') {
                    if (m_pos + 1 < n && m_text[m_pos + 1] == u'"') {
                        field += u'"';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                // CR LF inside a field counts as one line: the CR is not counted when an LF
                // follows it, and the LF is.
                if (c == u'\n' || (c == u'\r' && !(m_pos + 1 < n && m_text[m_pos + 1] == u'\n')))
                    ++m_line;
                field += c;
                ++m_pos;
            }
            // Example: "ab"c is refused rather than read as ab followed by c.
            if (m_pos < n && m_text[m_pos] != u',' && m_text[m_pos] != u'\r' && m_text[m_pos] != u'\n') {
                m_error = QStringLiteral("「\"」で囲んだ項目の後に、区切りの「,」でない文字があります。");
                m_errorLine = m_line;
                return false;
            }
        } else {
            const qsizetype start = m_pos;
            while (m_pos < n && m_text[m_pos] != u',' && m_text[m_pos] != u'\r' && m_text[m_pos] != u'\n') {
                // A quote inside an unquoted field is refused rather than taken literally.
                if (m_text[m_pos] == u'"') {
                    m_error = QStringLiteral("「\"」で囲んでいない項目に「\"」があります（項目全体を「\"」で囲み、中の「\"」は「\"\"」と書きます）。");
                    m_errorLine = m_line;
                    return false;
                }
                ++m_pos;
            }
            field = m_text.mid(start, m_pos - start).toString();
        }
        record.fields << field;
        field.clear();
        // A last line without a line break still gives its record. Example: "a," at the end of the
        // text gives {"a", ""}.
        if (m_pos >= n)
            return true;
        const QChar c = m_text[m_pos];
        if (c == u',') {
            ++m_pos;
            continue;
        }
        // End of record: CR LF, LF or a lone CR.
        if (c == u'\r' && m_pos + 1 < n && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
        return true;
    }
}

}  // namespace zevavir::store::csv
