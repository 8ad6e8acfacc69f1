#include "SkipListReader.h"

#include "RegularFileRead.h"
#include "SegmentFields.h"

#include <rapidjson/reader.h>

#include <QFile>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr qint64 chunkBytes = 256 * 1024;
// A segment as the player writes it takes 185 to 200 bytes of the file: room for the list is
// made once, not in steps that leave up to half of it unused.
constexpr qint64 writtenSegmentBytes = 180;
// QJsonDocument refuses nesting deeper than about a thousand levels: anything near that is left
// to it.
constexpr size_t deepestNesting = 512;
const QString segmentsKey = QStringLiteral("segments");

// rapidjson's input stream over a device, a chunk at a time; a UTF-8 byte order mark is skipped,
// as QJsonDocument skips it.
class DeviceStream
{
public:
    using Ch = char;

    // twin: a file compared with this one as it is read, when it is likely a copy of it.
    DeviceStream(QIODevice &device, qint64 maxBytes, QIODevice *twin)
        : device(device)
        , maxBytes(maxBytes)
        , twin(twin && twin->size() == device.size() ? twin : nullptr)
    {
        fill();
        if (end - at >= 3 && std::memcmp(at, "\xEF\xBB\xBF", 3) == 0)
            at += 3;
    }

    Ch Peek()
    {
        if (at == end)
            fill();
        return at == end ? '\0' : *at;
    }
    Ch Take()
    {
        const Ch c = Peek();
        if (at != end) {
            ++at;
            ++taken;
        }
        return c;
    }
    size_t Tell() const { return taken; }
    // Whether the whole file has been read and the twin held the same bytes.
    bool sameAsTwin() const { return twin && twinAtEnd; }
    // Never written to.
    Ch *PutBegin() { return nullptr; }
    void Put(Ch) { }
    void Flush() { }
    size_t PutEnd(Ch *) { return 0; }

    bool tooLarge = false;
    bool failed = false;
    // rapidjson takes a NUL byte for the end of the text; QJsonDocument does not.
    bool holdsNul = false;

private:
    // Out of line, so that Peek() and Take() stay small enough to be inlined into the parser.
    Q_NEVER_INLINE void fill()
    {
        if (tooLarge || failed)
            return;
        buffer.resize(chunkBytes);
        qint64 read = device.read(buffer.data(), chunkBytes);
        if (read < 0) {
            failed = true;
            read = 0;
        }
        total += read;
        // A file that grew since its size was checked.
        if (total > maxBytes) {
            tooLarge = true;
            read = 0;
        }
        at = buffer.constData();
        end = at + read;
        holdsNul = holdsNul || std::memchr(at, 0, size_t(read)) != nullptr;
        compareTwin(read);
    }

    void compareTwin(qint64 read)
    {
        if (!twin)
            return;
        twinBuffer.resize(std::max<qint64>(read, 1));
        const qint64 twinRead = twin->read(twinBuffer.data(), twinBuffer.size());
        if (read == 0) {
            twinAtEnd = twinRead == 0;
            return;
        }
        if (twinRead != read || std::memcmp(twinBuffer.constData(), at, size_t(read)) != 0)
            twin = nullptr;
    }

    QIODevice &device;
    const qint64 maxBytes;
    QIODevice *twin = nullptr;
    QByteArray twinBuffer;
    bool twinAtEnd = false;
    qint64 total = 0;
    size_t taken = 0;
    QByteArray buffer;
    const char *at = nullptr;
    const char *end = nullptr;
};

// A JSON number as QJsonDocument keeps it: a 64-bit integer when it is written as one and fits,
// a double otherwise.
struct Number
{
    bool isInteger = false;
    qint64 integer = 0;
    double real = 0.0;

    double toDouble() const { return isInteger ? double(integer) : real; }
    QJsonValue toJson() const { return isInteger ? QJsonValue(integer) : QJsonValue(real); }
};

// False for a number QJsonDocument might read otherwise (out of range, or nearly).
bool readNumber(const char *text, size_t length, Number &number)
{
    const QByteArray digits = QByteArray::fromRawData(text, qsizetype(length));
    bool ok = false;
    if (!digits.contains('.') && !digits.contains('e') && !digits.contains('E')) {
        number.integer = digits.toLongLong(&ok);
        number.isInteger = ok;
        if (ok)
            return true;
    }
    number.real = digits.toDouble(&ok);
    return ok && (number.real == 0.0 || std::isnormal(number.real));
}

class Handler
{
public:
    explicit Handler(SkipListReader::Result &result)
        : result(result)
    {
    }

    // The document was read as QJsonDocument would read it; false leaves it to QJsonDocument.
    bool unsure = false;
    // Not an object at the top: QJsonDocument gives no object either.
    bool notAnObject = false;

    bool Null()
    {
        if (!inElement())
            return deliver(QJsonValue(QJsonValue::Null));
        elementValue().setOther();
        return true;
    }
    bool Bool(bool b)
    {
        if (!inElement())
            return deliver(QJsonValue(b));
        elementValue().setBool(b);
        return true;
    }
    bool RawNumber(const char *text, rapidjson::SizeType length, bool)
    {
        Number number;
        if (!readNumber(text, length, number))
            return giveUp();
        if (!inElement())
            return deliver(number.toJson());
        SegmentFields::Value &value = elementValue();
        if (number.isInteger)
            value.setInteger(number.integer);
        else
            value.setNumber(number.real);
        return true;
    }
    bool String(const char *text, rapidjson::SizeType length, bool)
    {
        if (!inElement())
            return deliver(QJsonValue(QString::fromUtf8(text, qsizetype(length))));
        elementValue().setText(text, qsizetype(length));
        return true;
    }
    // Numbers arrive as text (RawNumber); these are never called.
    bool Int(int) { return giveUp(); }
    bool Uint(unsigned) { return giveUp(); }
    bool Int64(int64_t) { return giveUp(); }
    bool Uint64(uint64_t) { return giveUp(); }
    bool Double(double) { return giveUp(); }

    bool Key(const char *text, rapidjson::SizeType length, bool)
    {
        Level &level = levels.back();
        if (level.kind == Kind::Element) {
            elementKey.resize(qsizetype(length));
            if (length > 0)
                std::memcpy(elementKey.data(), text, length);
            field = fields.member(QUtf8StringView(elementKey));
            return true;
        }
        level.key = QString::fromUtf8(text, qsizetype(length));
        return true;
    }

    bool StartObject() { return open(Kind::Object); }
    bool StartArray() { return open(Kind::Array); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    enum class Kind {
        Document, // the top object
        SegmentArray,
        Element, // a segment object read member by member
        Object,
        Array,
    };
    struct Level
    {
        Kind kind = Kind::Object;
        // An element of the segment array, read whole because it holds more than plain values.
        bool isEntry = false;
        QString key;
        QJsonObject object;
        QJsonArray array;
    };
    // A member of the element being read that a segment does not have, kept in case the
    // element is an entry to keep as it is.
    struct Unknown
    {
        QByteArray key;
        SegmentFields::Value value;
    };

    bool giveUp()
    {
        unsure = true;
        return false;
    }

    bool inElement() const { return !levels.empty() && levels.back().kind == Kind::Element; }

    // Where the value of the element's current member goes.
    SegmentFields::Value &elementValue()
    {
        if (field)
            return *field;
        if (unknownUsed == unknowns.size())
            unknowns.emplace_back();
        Unknown &unknown = unknowns[unknownUsed++];
        unknown.key = elementKey;
        return unknown.value;
    }

    QJsonObject elementObject() const
    {
        QJsonObject object = fields.toJson();
        for (size_t i = 0; i < unknownUsed; ++i)
            object.insert(QString::fromUtf8(unknowns[i].key), unknowns[i].value.toJson());
        return object;
    }

    bool open(Kind kind)
    {
        if (levels.size() >= deepestNesting)
            return giveUp();
        if (levels.empty()) {
            if (kind != Kind::Object) {
                notAnObject = true;
                return false;
            }
            levels.push_back({ Kind::Document, false, {}, {}, {} });
            return true;
        }
        Level &parent = levels.back();
        if (parent.kind == Kind::Document && parent.key == segmentsKey && kind == Kind::Array) {
            if (!firstSegments())
                return giveUp();
            result.hasSegmentArray = true;
            levels.push_back({ Kind::SegmentArray, false, {}, {}, {} });
            return true;
        }
        if (parent.kind == Kind::SegmentArray) {
            if (kind == Kind::Object) {
                fields.clear();
                unknownUsed = 0;
                field = nullptr;
                levels.push_back({ Kind::Element, false, {}, {}, {} });
            } else {
                levels.push_back({ Kind::Array, true, {}, {}, {} });
            }
            return true;
        }
        if (parent.kind == Kind::Element) {
            // A member that is itself an object or an array: the element is read whole.
            parent.kind = Kind::Object;
            parent.isEntry = true;
            parent.object = elementObject();
            parent.key = QString::fromUtf8(elementKey);
        }
        levels.push_back({ kind, false, {}, {}, {} });
        return true;
    }

    bool close()
    {
        Level level = std::move(levels.back());
        levels.pop_back();
        switch (level.kind) {
        case Kind::Document:
        case Kind::SegmentArray:
            return true;
        case Kind::Element: {
            const Segment segment = Segment::fromFields(fields);
            if (SkipListReader::isUsable(segment, fields))
                result.usable.append(segment);
            else
                result.unusable.append(elementObject());
            return true;
        }
        case Kind::Object:
        case Kind::Array:
            break;
        }
        const QJsonValue value
            = level.kind == Kind::Object ? QJsonValue(level.object) : QJsonValue(level.array);
        if (level.isEntry) {
            SkipListReader::appendEntry(result, value);
            return true;
        }
        return deliver(value);
    }

    // QJsonDocument keeps the last of repeated members; repeated segments are left to it.
    bool firstSegments()
    {
        const bool first = !seenSegments;
        seenSegments = true;
        return first;
    }

    // A whole value to the container it is in.
    bool deliver(const QJsonValue &value)
    {
        if (levels.empty()) {
            notAnObject = true;
            return false;
        }
        Level &level = levels.back();
        switch (level.kind) {
        case Kind::Document:
            if (level.key == segmentsKey && !firstSegments())
                return giveUp();
            result.document.insert(level.key, value);
            return true;
        case Kind::SegmentArray:
            SkipListReader::appendEntry(result, value);
            return true;
        case Kind::Object:
            level.object.insert(level.key, value);
            return true;
        case Kind::Array:
            level.array.append(value);
            return true;
        case Kind::Element:
            break;
        }
        return giveUp();
    }

    SkipListReader::Result &result;
    std::vector<Level> levels;
    bool seenSegments = false;
    SegmentFields fields;
    SegmentFields::Value *field = nullptr;
    QByteArray elementKey;
    std::vector<Unknown> unknowns;
    size_t unknownUsed = 0;
};

SkipListReader::Outcome outcomeOf(RegularFileRead::Outcome outcome)
{
    switch (outcome) {
    case RegularFileRead::Outcome::Read:
        return SkipListReader::Outcome::Read;
    case RegularFileRead::Outcome::TooLarge:
        return SkipListReader::Outcome::TooLarge;
    case RegularFileRead::Outcome::Missing:
    case RegularFileRead::Outcome::NotRegular:
    case RegularFileRead::Outcome::Unreadable:
    case RegularFileRead::Outcome::TimedOut:
        break;
    }
    return SkipListReader::Outcome::Unreadable;
}

// Reads on RegularFileRead's thread, so that a slow file system never holds the window.
class StreamedList final : public RegularFileRead::Consumer
{
public:
    explicit StreamedList(const QString &twinPath)
        : twinPath(twinPath)
    {
    }

    RegularFileRead::Outcome consume(QIODevice &file, qint64 maxBytes) override
    {
        QFile twin;
        RegularFileRead::Outcome refusal = RegularFileRead::Outcome::Unreadable;
        const bool hasTwin
            = !twinPath.isEmpty() && RegularFileRead::openRegular(twin, twinPath, refusal);
        result = SkipListReader::read(file, maxBytes, hasTwin ? &twin : nullptr);
        switch (result.outcome) {
        case SkipListReader::Outcome::TooLarge:
            return RegularFileRead::Outcome::TooLarge;
        case SkipListReader::Outcome::Unreadable:
            return RegularFileRead::Outcome::Unreadable;
        case SkipListReader::Outcome::Read:
        case SkipListReader::Outcome::Damaged:
            break;
        }
        return RegularFileRead::Outcome::Read;
    }

    const QString twinPath;
    SkipListReader::Result result;
};

} // namespace

SkipListReader::Result SkipListReader::failed(Outcome outcome)
{
    Result result;
    result.outcome = outcome;
    return result;
}

SkipListReader::Result SkipListReader::readFile(const QString &path, qint64 maxBytes,
                                                const QString &twinPath)
{
    const auto list = std::make_shared<StreamedList>(twinPath);
    const RegularFileRead::Outcome outcome = RegularFileRead::stream(path, maxBytes, list);
    if (outcome != RegularFileRead::Outcome::Read)
        return failed(outcomeOf(outcome));
    return std::move(list->result);
}

SkipListReader::Result SkipListReader::read(QIODevice &device, qint64 maxBytes, QIODevice *twin)
{
    if (device.size() > maxBytes)
        return failed(Outcome::TooLarge);
    Result result;
    result.usable.reserve(device.size() / writtenSegmentBytes);
    DeviceStream stream(device, maxBytes, twin);
    Handler handler(result);
    rapidjson::Reader reader;
    constexpr unsigned flags = rapidjson::kParseValidateEncodingFlag
        | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
    const bool parsed = !reader.Parse<flags>(stream, handler).IsError();
    if (stream.tooLarge || stream.failed)
        return failed(stream.tooLarge ? Outcome::TooLarge : Outcome::Unreadable);
    if ((parsed && !stream.holdsNul) || handler.notAnObject) {
        const bool empty = result.document.isEmpty() && !result.hasSegmentArray;
        result.outcome = handler.notAnObject || empty ? Outcome::Damaged : Outcome::Read;
        if (result.outcome == Outcome::Damaged)
            result = failed(Outcome::Damaged);
        result.sameAsTwin = parsed && stream.sameAsTwin();
        return result;
    }
    // Text the streaming parser refuses, or reads otherwise: what QJsonDocument makes of it.
    if (device.size() > maxWholeDocumentBytes || !device.seek(0))
        return failed(Outcome::Damaged);
    return fromDocument(QJsonDocument::fromJson(device.readAll()).object());
}

SkipListReader::Result SkipListReader::fromDocument(const QJsonObject &document)
{
    Result result;
    result.outcome = document.isEmpty() ? Outcome::Damaged : Outcome::Read;
    if (result.outcome == Outcome::Damaged)
        return result;
    result.document = document;
    const QJsonValue segments = document.value(segmentsKey);
    if (segments.isArray()) {
        result.document.remove(segmentsKey);
        result.hasSegmentArray = true;
        const QJsonArray array = segments.toArray();
        for (const QJsonValue entry : array)
            appendEntry(result, entry);
    }
    return result;
}

void SkipListReader::appendEntry(Result &result, const QJsonValue &entry)
{
    const SegmentFields fields = SegmentFields::fromJson(entry.toObject());
    const Segment segment = Segment::fromFields(fields);
    if (entry.isObject() && isUsable(segment, fields))
        result.usable.append(segment);
    else
        result.unusable.append(entry);
}

bool SkipListReader::isUsable(const Segment &segment, const SegmentFields &fields)
{
    // An action this program does not know (written by a newer one, or by hand) cannot be
    // applied as meant: the segment is not used rather than guessed at.
    return segment.isValid()
        && (!fields.action.isPresent() || segment.action() == Segment::Action::Blank);
}

bool SkipListReader::sameSegments(const Result &a, const Result &b)
{
    if (a.usable.isSharedWith(b.usable) && a.unusable == b.unusable)
        return a.hasSegmentArray == b.hasSegmentArray
            && a.document.value(segmentsKey) == b.document.value(segmentsKey);
    return a.hasSegmentArray == b.hasSegmentArray
        && a.document.value(segmentsKey) == b.document.value(segmentsKey)
        && a.unusable == b.unusable
        && std::equal(a.usable.cbegin(), a.usable.cend(), b.usable.cbegin(), b.usable.cend(),
                      [](const Segment &x, const Segment &y) { return x.hasSameFields(y); });
}
