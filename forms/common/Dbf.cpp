#include "forms/common/Dbf.h"

#include "framework/storage/LxRecode.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace {

const char Caption[] = "RERuve - Сообщение";
constexpr uint8_t DescriptorEnd = 13;
constexpr uint8_t FileEnd = 26;
// The language driver byte of a table in code page 866.
constexpr uint8_t LanguageDriver866 = 0x65;

std::string Int32Bytes(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

} // namespace

std::string FieldNameCut(const std::string &Text) {
  size_t n = 0;
  while (n < Text.size() && uint8_t(Text[n]) >= 32)
    ++n;
  return Text.substr(0, n);
}

TD_Class DbfFileStamp(const std::string &FileName) {
  TD_Class stamp;
  const int64_t ms = OsFileTimeGet(FileName);
  if (ms < 0)
    return stamp;
  const time_t seconds = time_t(ms / 1000);
  tm local{};
  localtime_r(&seconds, &local);
  stamp.YearSet(local.tm_year + 1900);
  stamp.MonthSet(local.tm_mon + 1);
  stamp.DaySet(local.tm_mday);
  stamp.HourSet(local.tm_hour);
  stamp.MinuteSet(local.tm_min);
  stamp.SecondSet(local.tm_sec);
  stamp.MSecSet(int(ms % 1000));
  return stamp;
}

// ---- TRERuve ----------------------------------------------------------------------------------

bool TRERuve::DbfOpen() {
  for (;;) {
    Error.Clear();
    Open();
    const uint8_t version = ByteRead();
    const uint8_t yy = ByteRead();
    const uint8_t mm = ByteRead();
    const uint8_t dd = ByteRead();
    const int32_t count = IntRead();
    const int32_t headerSize = uint16_t(Int16Read());
    const int32_t recordSize = IntRead();
    // Positioning clears the read failures, so the header's are taken first.
    bool read = Error.Ok();
    const int64_t size = read ? Size() : 0;
    uint8_t last = 0;
    if (read && size > 0) {
      Seek(size - 1);
      last = ByteRead();
      read = Error.Ok();
    }
    if (!read) {
      Close();
      if (MsgRetryAbort(Caption, "\rОшибка открытия Базы Даных!\r" + FileName() + "\r", "Повтор",
                        "Отмена") == mrRetry)
        continue;
      return false;
    }
    const int64_t expected = int64_t(headerSize) + int64_t(count) * int64_t(recordSize);
    // A record holds at least its deletion mark; records of no bytes would all fit a file of
    // any size, and their walk would not end.
    const bool good =
        version == 3 && count >= 0 && recordSize >= 1 &&
        ((size == expected && last != FileEnd) || (size == expected + 1 && last == FileEnd));
    if (!good) {
      MsgCancel(Caption, "\rФайл: " + FileName() + " не является Базой Данных!" + "\r", "Отмена");
      Close();
      return false;
    }
    Year = yy < 80 ? 2000 + yy : 1900 + yy;
    Month = mm;
    Day = dd;
    RecordCount = count;
    HeaderSize = headerSize;
    RecordSize = recordSize;
    Current = 0;
    DeletionMark = ' ';
    Stamp = DbfFileStamp(FileName());
    RecordHeld = false;
    RecordReadFailure = 0;
    RecordReadFailedAt = 0;
    BlockReset();
    if (FieldsRead()) {
      if (!ReadBadOnOpen.File.empty() && ReadBadOnOpen.File == FileName()) {
        ReadBadFrom = ReadBadOnOpen.From;
        ReadBadTo = ReadBadOnOpen.To;
      }
      return true;
    }
    // Descriptors the file ends in describe no table; any other failure may pass. A false
    // answer without a box would leave the table held and the user without a reason (house
    // decision 7).
    const bool damaged = Reason == LxReasonDamaged;
    Close();
    if (damaged) {
      MsgCancel(Caption, "\rФайл: " + FileName() + " не является Базой Данных!" + "\r", "Отмена");
      return false;
    }
    if (MsgRetryAbort(Caption, "\rОшибка открытия Базы Даных!\r" + FileName() + "\r", "Повтор",
                      "Отмена") != mrRetry)
      return false;
  }
}

bool TRERuve::FieldsRead() {
  Fields.clear();
  Seek(32);
  uint8_t first = ByteRead();
  int32_t offset = 1;
  while (Error.Ok() && first != DescriptorEnd) {
    TDbfField field;
    std::string name(1, char(first));
    name += FieldNameCut(StrRead(10));
    field.Name = StrLeft(StrToUpper(name), 10);
    field.Type = CharToUpper(CharRead());
    StrRead(4);
    field.Length = ByteRead();
    field.Decimals = ByteRead();
    StrRead(2 + 12);
    field.Offset = offset;
    offset += field.Length;
    first = ByteRead();
    if (Error.Ok())
      Fields.push_back(field);
  }
  return Error.Ok();
}

bool TRERuve::DbfClose() {
  const bool ok = Error.Ok() && !RecordReadFailure;
  const std::string reason = LxReasonText(RecordReadFailure ? RecordReadFailure : Reason);
  BlockReset();
  Close();
  RecordReadFailure = 0;
  RecordReadFailedAt = 0;
  // What the system gave as the reason follows the name on a line of its own, as in every box
  // of a failed step of the record files: without it a damaged table reads as a passing fault.
  if (!ok)
    MsgCancel(Caption,
              "\rОшибка закрытия Базы Данных!\r" + FileName() + "\r" +
                  (reason.empty() ? reason : reason + "\r"),
              "Отмена");
  return ok;
}

int32_t TRERuve::FieldNumberFind(const std::string &Name) const {
  // Names are held upper-cased: a name given so matches as it stands, others letter by letter
  // upper-cased (a scan's hook asks for its fields by name per record).
  for (size_t i = 0; i < Fields.size(); ++i) {
    const std::string &field = Fields[i].Name;
    if (field == Name || (field.size() == Name.size() &&
                          std::equal(Name.begin(), Name.end(), field.begin(),
                                     [](char a, char b) { return CharToUpper(a) == b; })))
      return int32_t(i + 1);
  }
  return 0;
}

bool TRERuve::Position(int32_t N) {
  if (N < 1 || N > RecordCount)
    return false;
  Seek(int64_t(HeaderSize) + int64_t(N - 1) * int64_t(RecordSize));
  return Error.Ok();
}

bool TRERuve::RecordSeek(int32_t N) {
  // The file is positioned where a record is read or marked. Before record 1 lie the header's
  // bytes, which no record read may take for a record.
  if (N < 1 || N > RecordCount)
    return false;
  Current = N;
  return true;
}

bool TRERuve::RecordBytes(int32_t N, std::string_view &Bytes) {
  if (N < 1 || N > RecordCount)
    return false;
  // The table is held with exclusive sharing while open, so records read ahead stay true
  // until this program writes a mark, which updates the block too.
  if (N < BlockFirst || N >= BlockFirst + BlockCount) {
    if (!Position(N))
      return false;
    // A walk onward from the block reads far ahead; a jump (a bisection's probe) reads only
    // a page, so a search over a large table does not read most of it.
    const bool onward = BlockCount > 0 && N == BlockFirst + BlockCount;
    const int32_t count = std::clamp<int32_t>(
        (onward ? BlockBytes : JumpBytes) / std::max(RecordSize, 1), 1, RecordCount - N + 1);
    Block = StrRead(int(int64_t(count) * RecordSize));
    // The next record's seek clears the read bit: the failure is kept for the close.
    if (Error.Failed() || Block.empty()) {
      const int reason = Error.Failed() ? Reason : LxReasonDamaged;
      Error.BitSet(LxErrRead);
      if (!RecordReadFailure) {
        RecordReadFailure = reason ? reason : EIO;
        RecordReadFailedAt = N;
      }
      BlockReset();
      return false;
    }
    BlockFirst = N;
    BlockCount = (int32_t(Block.size()) + RecordSize - 1) / RecordSize;
  }
  if (RecordReadFailedAt == N) {
    RecordReadFailure = 0;
    RecordReadFailedAt = 0;
  } else if (RecordReadFailedAt > 0) {
    RecordReadFailedAt = -1;
  }
  const size_t at = size_t(N - BlockFirst) * size_t(RecordSize);
  Bytes = std::string_view(Block).substr(at, size_t(RecordSize));
  return true;
}

void TRERuve::BlockReset() {
  Block.clear();
  BlockFirst = 0;
  BlockCount = 0;
}

bool TRERuve::RecordRead() {
  std::string_view bytes;
  if (!RecordBytes(Current, bytes))
    return false;
  DeletionMark = bytes[0];
  RecordText.assign(bytes.substr(1));
  RecordHeld = true;
  return true;
}

bool TRERuve::RecordDeleted() {
  std::string_view bytes;
  return RecordBytes(Current, bytes) && bytes[0] != ' ';
}

bool TRERuve::RecordDelete() {
  if (!Position(Current))
    return false;
  CharWrite('*');
  if (Current >= BlockFirst && Current < BlockFirst + BlockCount)
    Block[size_t(Current - BlockFirst) * size_t(RecordSize)] = '*';
  return Error.Ok();
}

void TRERuve::FieldValueGet(int32_t N, std::string &Text) const {
  Text.clear();
  if (!RecordHeld || N < 1 || size_t(N) > Fields.size())
    return;
  // Fields lie one after another behind the mark; a record the file's end cuts gives less.
  const TDbfField &field = Fields[size_t(N - 1)];
  const size_t at = size_t(field.Offset - 1);
  if (at < RecordText.size())
    Text = StrRecode(
        std::string(StrTrimView(std::string_view(RecordText).substr(at, field.Length))), 1251,
        866);
}

void TRERuve::FieldValueOfName(const std::string &Name, std::string &Text) const {
  FieldValueGet(FieldNumberFind(Name), Text);
}

std::string TRERuve::FieldValue(const std::string &Name) const {
  std::string text;
  FieldValueOfName(Name, text);
  return text;
}

// ---- TDbfWriter -------------------------------------------------------------------------------

void TDbfWriter::FieldAdd(const std::string &Name, char Type, uint8_t Length, uint8_t Decimals) {
  Fields.push_back({Name, Type, Length, Decimals, 0});
}

void TDbfWriter::RowAdd(const std::vector<std::string> &Values, bool Deleted) {
  Rows.push_back({Values, Deleted});
}

std::string TDbfWriter::Bytes() const {
  int32_t recordSize = 1;
  for (const TDbfField &field : Fields)
    recordSize += field.Length;
  const int32_t headerSize = 32 + 32 * int32_t(Fields.size()) + 1;
  std::string out(32, '\0');
  out[0] = 3;
  out[1] = char(Year % 100);
  out[2] = char(Month);
  out[3] = char(Day);
  out.replace(4, 4, Int32Bytes(uint32_t(Rows.size())));
  out[8] = char(headerSize & 0xFF);
  out[9] = char(headerSize >> 8);
  out[10] = char(recordSize & 0xFF);
  out[11] = char(recordSize >> 8);
  out[29] = char(LanguageDriver866);
  for (const TDbfField &field : Fields) {
    std::string descriptor(32, '\0');
    descriptor.replace(0, std::min<size_t>(field.Name.size(), 10), field.Name.substr(0, 10));
    descriptor[11] = field.Type;
    descriptor[16] = char(field.Length);
    descriptor[17] = char(field.Decimals);
    out += descriptor;
  }
  out += char(DescriptorEnd);
  for (const TRow &row : Rows) {
    out += row.Deleted ? '*' : ' ';
    for (size_t i = 0; i < Fields.size(); ++i) {
      const TDbfField &field = Fields[i];
      const std::string value =
          StrRecode(i < row.Values.size() ? row.Values[i] : std::string(), 866, 1251);
      const bool numeric = field.Type == 'N' || field.Type == 'F';
      out += numeric ? StrPadLeft(value, ' ', field.Length) : StrPadRight(value, ' ', field.Length);
    }
  }
  if (EndMarker)
    out += char(FileEnd);
  return out;
}

bool TDbfWriter::Write(const std::string &FileName) const {
  TLxFile file;
  file.FileNameSet(FileName);
  // Written beside it and renamed: a failure leaves the old table or the new one whole.
  file.RewriteAside();
  file.StrWrite(Bytes());
  return file.CloseReplace();
}
