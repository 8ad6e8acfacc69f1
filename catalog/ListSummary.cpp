#include "ListSummary.h"

#include "JsonText.h"

void ListSummary::appendJson(QByteArray &out) const
{
    // The members in the order QJsonDocument gives them: by name.
    out += '{';
    JsonText::appendMember(out, "author", author);
    // Written by the catalog itself from a JSON object when the version was published.
    JsonText::appendKey(out, "categories");
    out += categories.startsWith('{') && categories.endsWith('}') ? categories : "{}";
    JsonText::appendMember(out, "edition", edition);
    JsonText::appendMember(out, "fingerprint", fingerprint);
    JsonText::appendMember(out, "id", id);
    JsonText::appendMember(out, "segments", segments);
    JsonText::appendMember(out, "title", title);
    JsonText::appendMember(out, "version", version);
    JsonText::appendMember(out, "votes", votes);
    JsonText::appendKey(out, "year");
    out += year ? QByteArray::number(*year) : QByteArrayLiteral("null");
    out += '}';
}
