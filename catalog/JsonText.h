#pragma once

#include <QByteArray>
#include <QStringView>

// JSON written straight into a buffer, for the answers a catalog gives most often: building a
// QJsonObject and serialising it costs more than the database's answer.
namespace JsonText {

// The text as a JSON string, quotes included: UTF-8, with the quote, the backslash and the
// control characters escaped.
void appendString(QByteArray &out, QStringView text);
// A member of the object being written: a comma unless it is the first, the key, the value.
void appendKey(QByteArray &out, const char *key);
void appendMember(QByteArray &out, const char *key, QStringView text);
void appendMember(QByteArray &out, const char *key, qint64 number);

} // namespace JsonText
