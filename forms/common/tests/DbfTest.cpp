#include "forms/common/Dbf.h"
#include "forms/common/DbfUse.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/Office.h"
#include "testkit/WholeWrite.h"
#include "testkit/TestKit.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

const std::vector<TDbfField> PersonFields{{"CODE", 'C', 6, 0, 0},
                                          {"NAME", 'C', 20, 0, 0},
                                          {"YEAR", 'C', 4, 0, 0},
                                          {"SUM", 'N', 10, 2, 0}};

class DbfTest : public ::testing::Test {
protected:
  TTempFolder Temp;
  TScriptedPrompt Prompt;
  std::string Table = Temp / "Tax.dbf";

  // The persons table: Ёжиков's record deleted in between.
  void PersonsMake(bool endMarker = true) {
    ASSERT_TRUE(DbfTableMake(Table, PersonFields,
                             {{{"0001", "Ёлкина Анна", "2013", "1500.00"}, false},
                              {{"0002", "Ёжиков №5", "2013", "20"}, true},
                              {{"0002", "Петров", "2012", "7.5"}, false},
                              {{"0002", "Петров", "2013", "8"}, false}},
                             endMarker));
  }
  std::string Bytes() { return FileBytes(Table); }
};

TEST_F(DbfTest, WrittenTablesReadBackWithTheirFieldsMarksAndCyrillicText) {
  PersonsMake();
  const std::string bytes = Bytes();
  EXPECT_EQ(bytes.size(), size_t(32 + 4 * 32 + 1 + 4 * (1 + 6 + 20 + 4 + 10) + 1));
  EXPECT_EQ(bytes.back(), char(26));
  // Ё and № as the tables' code page holds them.
  EXPECT_NE(bytes.find("\xF0\xA6\xA8\xAA\xAE\xA2 \xFC"
                       "5"),
            std::string::npos)
      << HexOf(bytes);
  TRERuve table;
  table.FileNameSet(Table);
  ASSERT_TRUE(table.DbfOpen());
  EXPECT_EQ(table.RecordCount, 4);
  EXPECT_EQ(table.HeaderSize, 32 + 4 * 32 + 1);
  EXPECT_EQ(table.RecordSize, 41);
  ASSERT_EQ(table.Fields.size(), 4u);
  EXPECT_EQ(table.Fields[1].Name, "NAME");
  EXPECT_EQ(table.Fields[1].Offset, 7);
  EXPECT_EQ(table.Fields[3].Type, 'N');
  EXPECT_EQ(table.Fields[3].Decimals, 2);
  EXPECT_EQ(table.Year, 2013);
  ASSERT_TRUE(table.RecordSeek(2));
  EXPECT_TRUE(table.RecordDeleted());
  ASSERT_TRUE(table.RecordRead());
  EXPECT_EQ(table.DeletionMark, '*');
  EXPECT_EQ(table.FieldValue("name"), "Ёжиков №5"); // blanks trimmed, 866 back to 1251
  EXPECT_EQ(table.FieldValue("Sum"), "20");
  std::string text = "x";
  table.FieldValueGet(0, text);
  EXPECT_EQ(text, "");
  table.FieldValueGet(5, text);
  EXPECT_EQ(text, "");
  ASSERT_TRUE(table.RecordSeek(1));
  EXPECT_FALSE(table.RecordDeleted());
  // Past the count: false and the current record kept.
  EXPECT_FALSE(table.RecordSeek(5));
  EXPECT_EQ(table.Current, 1);
  ASSERT_TRUE(table.RecordRead());
  EXPECT_EQ(table.FieldValue("NAME"), "Ёлкина Анна");
  EXPECT_TRUE(table.DbfClose());
  // Values outlive the close.
  EXPECT_EQ(table.FieldValue("CODE"), "0001");
  EXPECT_TRUE(Prompt.Calls.empty()) << Prompt.Seen();
}

TEST_F(DbfTest, TheHeaderDecidesWhatIsATable) {
  PersonsMake(false);
  const std::string plain = Bytes();
  auto opens = [&](const std::string &bytes) {
    FileBytesWrite(Table, bytes);
    TRERuve table;
    table.FileNameSet(Table);
    const bool open = table.DbfOpen();
    table.DbfClose();
    return open;
  };
  const std::string notATable = "\rФайл: " + Table + " не является Базой Данных!\r";
  auto refused = [&](const std::string &bytes) {
    Prompt.Answer(mrCancel);
    const bool open = opens(bytes);
    const bool box = !Prompt.Calls.empty() && Prompt.Calls.back().Text == notATable &&
                     Prompt.Calls.back().Caption == "RERuve - Сообщение";
    Prompt.Calls.clear();
    return !open && box;
  };
  EXPECT_TRUE(opens(plain));
  EXPECT_TRUE(opens(plain + char(26)));
  EXPECT_TRUE(refused(plain + char(26) + char(26)));
  EXPECT_TRUE(refused(plain.substr(0, plain.size() - 1))); // a record cut short
  std::string version = plain;
  version[0] = 4;
  EXPECT_TRUE(refused(version));
  std::string wide = plain;
  wide[12] = 1; // record size read as 32 bits
  EXPECT_TRUE(refused(wide));
  // A file ending in 26 by chance, without its end marker, is refused.
  std::string last = plain;
  last.back() = char(26);
  EXPECT_TRUE(refused(last));
  EXPECT_TRUE(opens(last + char(26)));
  // An empty table: the header ends with the descriptors' terminator.
  TDbfWriter empty;
  empty.Fields = PersonFields;
  empty.EndMarker = false;
  EXPECT_TRUE(opens(empty.Bytes()));
  EXPECT_TRUE(opens(empty.Bytes() + char(26)));
  // A record holds at least its deletion mark: a header that counts two thousand million
  // records of no bytes, which fit the file, is refused rather than walked.
  std::string none = empty.Bytes();
  none.replace(4, 4, std::string("\x00\x94\x35\x77", 4));
  none.replace(10, 4, std::string(4, '\0'));
  EXPECT_TRUE(refused(none));
  // The year of the last update.
  for (const auto &[yy, year] : {std::pair{79, 2079}, {80, 1980}, {12, 2012}}) {
    std::string dated = plain;
    dated[1] = char(yy);
    FileBytesWrite(Table, dated);
    TRERuve table;
    table.FileNameSet(Table);
    ASSERT_TRUE(table.DbfOpen());
    EXPECT_EQ(table.Year, year);
    table.DbfClose();
  }
  EXPECT_EQ(Prompt.Pending(), 0u);
}

TEST_F(DbfTest, AShortOrHeldFileIsOfferedForRetry) {
  const std::string openError = "\rОшибка открытия Базы Даных!\r" + Table + "\r";
  FileBytesWrite(Table, std::string("\x03\x0D\x01\x01", 4)); // shorter than its header
  Prompt.Answer(mrCancel);
  TRERuve table;
  table.FileNameSet(Table);
  EXPECT_FALSE(table.DbfOpen());
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Text, openError);
  EXPECT_EQ(Prompt.Calls[0].Button1, "Повтор");
  // While another program holds the table the box comes; after it lets go, Повтор opens it.
  PersonsMake();
  Prompt.Calls.clear();
  auto holder = std::make_unique<TLxFile>();
  holder->FileNameSet(Table);
  holder->Open();
  ASSERT_TRUE(holder->Opened());
  Prompt.Then([&](const TPromptCall &) {
    holder.reset();
    return mrRetry;
  });
  EXPECT_TRUE(table.DbfOpen());
  EXPECT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(table.RecordCount, 4);
  EXPECT_TRUE(table.DbfClose());
}

TEST_F(DbfTest, FieldNamesAreCutAndFoundInAnyCase) {
  PersonsMake();
  std::string bytes = Bytes();
  // Descriptor 1 stored as "name" padded with NUL; descriptor 2 as an 11-character name.
  bytes.replace(64, 11, std::string("name\0\0\0\0\0\0\0", 11));
  bytes.replace(96, 11, "ABCDEFGHIJK");
  FileBytesWrite(Table, bytes);
  TRERuve table;
  table.FileNameSet(Table);
  ASSERT_TRUE(table.DbfOpen());
  EXPECT_EQ(table.FieldNumberFind("NaMe"), 2);
  EXPECT_EQ(table.Fields[2].Name, "ABCDEFGHIJ");
  EXPECT_EQ(table.FieldNumberFind("ABCDEFGHIJ"), 3);
  EXPECT_EQ(table.FieldNumberFind("YEAR"), 0);
  table.DbfClose();
  EXPECT_EQ(FieldNameCut(std::string("AB\x1F"
                                     "C",
                                     4)),
            "AB");
}

TEST_F(DbfTest, AnyMarkButABlankMeansDeleted) {
  PersonsMake();
  std::string bytes = Bytes();
  const size_t first = 32 + 4 * 32 + 1;
  bytes[first + 41 * 2] = '#'; // record 3
  FileBytesWrite(Table, bytes);
  TRERuve table;
  table.FileNameSet(Table);
  ASSERT_TRUE(table.DbfOpen());
  Strings marks;
  for (int n = 1; n <= 4; ++n) {
    ASSERT_TRUE(table.RecordSeek(n));
    marks.push_back(table.RecordDeleted() ? "deleted" : "live");
  }
  EXPECT_EQ(marks, (Strings{"live", "deleted", "deleted", "live"}));
  // A mark written is kept in the file.
  ASSERT_TRUE(table.RecordSeek(4));
  EXPECT_FALSE(table.RecordDeleted());
  EXPECT_TRUE(table.RecordDelete());
  // ... and seen by the next read of the open table.
  EXPECT_TRUE(table.RecordDeleted());
  ASSERT_TRUE(table.RecordRead());
  EXPECT_EQ(table.DeletionMark, '*');
  EXPECT_TRUE(table.DbfClose());
  EXPECT_EQ(Bytes()[first + 41 * 3], '*');
}

// ---- The use objects ---------------------------------------------------------------------------

TEST_F(DbfTest, LookupsTakeTheFirstLiveRecordOfTheWholeKey) {
  PersonsMake();
  TDBF_Use use;
  std::string text;
  use.FindFieldOfKey("0001", "NAME", text, "none"); // no file name: nothing opened
  EXPECT_EQ(text, "none");
  use.FileNameSet(Table);
  use.FindFieldOfKey("0001", "NAME", text, "none");
  EXPECT_EQ(text, "Ёлкина Анна");
  use.FindFieldOfKey("1", "NAME", text, "none"); // not "0001"
  EXPECT_EQ(text, "none");
  use.FindFieldOfKey("0002", "YEAR", text, "none"); // the deleted record is passed over
  EXPECT_EQ(text, "2012");
  use.FindFieldOfKey("0002", "ABSENT", text, "none");
  EXPECT_EQ(text, "");
  std::string key;
  use.FindKeyOfField("NAME", "Петров", key, "?");
  EXPECT_EQ(key, "0002");
  use.FindKeyOfField("NAME", "Ёжиков №5", key, "?"); // only a deleted record holds it
  EXPECT_EQ(key, "?");
  EXPECT_TRUE(Prompt.Calls.empty()) << Prompt.Seen();
}

// The fuzz target's finding: every key of its table found by its lookups and back, also when
// the table is made anew under the same name, with the same size, within the same second (a
// reader keeping anything of the table it read before would take the old keys).
TEST_F(DbfTest, ATableRewrittenUnderItsNameWithItsSizeAndSecondIsReadAnew) {
  const std::string finding =
      FileBytes(SourceFolder() + "/forms/common/tests/data/dbf-reverse-lookup.dbf");
  ASSERT_EQ(finding.size(), 470u);
  // The same table with its first and last keys swapped: not one byte more or less.
  std::string swapped = finding;
  swapped.replace(226, 4, "1400");
  swapped.replace(226 + 3 * 61, 4, "2000");
  const struct {
    const std::string &Bytes;
    Strings Keys;
  } tables[] = {{finding, {"2000", "2010", "", "1400"}}, {swapped, {"1400", "2010", "", "2000"}}};
  TDBF_Use use;
  use.FileNameSet(Table);
  use.KeyFieldSet("CODE");
  int64_t written = -1;
  for (const auto &t : tables) {
    FileBytesWrite(Table, t.Bytes);
    if (written < 0)
      written = OsFileTimeGet(Table);
    ASSERT_TRUE(OsFileTimeSet(Table, written));
    Strings keys;
    use.OnScanRecord = [&keys](TRERuve &r) { keys.push_back(r.FieldValue("CODE")); };
    use.Scan();
    EXPECT_EQ(keys, t.Keys);
    for (const std::string &k : t.Keys) {
      std::string text, key;
      use.FindFieldOfKey(k, "CODE", text, "-");
      use.FindKeyOfField("CODE", k, key, "-");
      EXPECT_EQ(text + "|" + key, k + "|" + k);
      TRERuve caller;
      EXPECT_TRUE(use.KeyExists(caller, k)) << k;
      EXPECT_EQ(caller.FieldValue("CODE"), k);
    }
    EXPECT_EQ(FileBytes(Table), t.Bytes);
  }
  EXPECT_TRUE(Prompt.Calls.empty()) << Prompt.Seen();
}

// A record whose read fails is no deleted record: passed over, a lookup answered the next
// match or none and a scan lost the record, while the next record's seek wiped the failure, so
// that the close said nothing. The walk now ends there and the close tells the failure.
TEST_F(DbfTest, ARecordThatCannotBeReadEndsTheWalkAndIsToldAtTheClose) {
  const std::string finding =
      FileBytes(SourceFolder() + "/forms/common/tests/data/dbf-reverse-lookup.dbf");
  FileBytesWrite(Table, finding);
  const int64_t third = 225 + 2 * 61; // record 3, key ""
  const std::string closeBox = "\rОшибка закрытия Базы Данных!\r" + Table +
                               "\rОшибка ввода-вывода: возможно, диск неисправен.\r";
  // The scan: record 3's sector bad from the open on.
  TDBF_Use use;
  use.FileNameSet(Table);
  use.KeyFieldSet("CODE");
  Strings keys;
  use.OnScanOpened = [&](TRERuve &t) {
    t.ReadBadFrom = third;
    t.ReadBadTo = third + 61;
  };
  use.OnScanRecord = [&](TRERuve &t) { keys.push_back(t.FieldValue("CODE")); };
  Prompt.Answer(mrCancel);
  use.Scan();
  EXPECT_EQ(keys, Strings{}); // the first read ahead takes record 3 along
  ASSERT_EQ(Prompt.Calls.size(), 1u) << Prompt.Seen();
  EXPECT_EQ(Prompt.Calls[0].Text, closeBox);
  Prompt.Calls.clear();
  // The lookups' walk: the key of record 4 is not taken past the record it cannot read.
  struct TWalk : TDBF_Use {
    using TDBF_Use::LiveRecords;
  };
  for (const char *wanted : {"1400", ""}) {
    TRERuve table;
    table.FileNameSet(Table);
    ASSERT_TRUE(table.DbfOpen());
    table.ReadBadFrom = third;
    table.ReadBadTo = third + 61;
    std::string found = "-";
    TWalk::LiveRecords(table, [&] {
      if (table.FieldValue("CODE") != wanted)
        return true;
      found = table.FieldValue("CODE");
      return false;
    });
    EXPECT_EQ(found, "-") << wanted;
    Prompt.Answer(mrCancel);
    EXPECT_FALSE(table.DbfClose());
    ASSERT_EQ(Prompt.Calls.size(), 1u) << Prompt.Seen();
    EXPECT_EQ(Prompt.Calls[0].Text, closeBox);
    Prompt.Calls.clear();
  }
  // A record read again after its failure is read: nothing to tell. A failure passed over
  // is kept, whatever reads follow.
  for (const bool again : {true, false}) {
    TRERuve table;
    table.FileNameSet(Table);
    ASSERT_TRUE(table.DbfOpen());
    table.ReadBadFrom = third;
    table.ReadBadTo = third + 61;
    ASSERT_TRUE(table.RecordSeek(3));
    EXPECT_FALSE(table.RecordRead());
    table.ReadBadFrom = table.ReadBadTo = -1;
    ASSERT_TRUE(table.RecordSeek(again ? 3 : 4));
    ASSERT_TRUE(table.RecordRead());
    EXPECT_EQ(table.FieldValue("CODE"), again ? "" : "1400");
    ASSERT_TRUE(table.RecordSeek(1));
    ASSERT_TRUE(table.RecordRead());
    if (!again)
      Prompt.Answer(mrCancel);
    EXPECT_EQ(table.DbfClose(), again) << again;
    EXPECT_EQ(Prompt.Calls.size(), again ? 0u : 1u) << Prompt.Seen();
    Prompt.Calls.clear();
  }
}

// Descriptors that the file ends in, without their terminator, describe no table: refused
// with its box and let go; the open said nothing and kept the table held.
TEST_F(DbfTest, DescriptorsCutByTheFilesEndAreRefusedAndTheTableLetGo) {
  TDbfWriter writer;
  writer.Fields = PersonFields;
  writer.EndMarker = false;
  std::string bytes = writer.Bytes().substr(0, 32 + 2 * 32); // two descriptors, no terminator
  bytes[8] = char(bytes.size());                             // the header is the whole file
  bytes[9] = 0;
  FileBytesWrite(Table, bytes);
  TRERuve table;
  table.FileNameSet(Table);
  Prompt.Answer(mrCancel);
  EXPECT_FALSE(table.DbfOpen());
  ASSERT_EQ(Prompt.Calls.size(), 1u) << Prompt.Seen();
  EXPECT_EQ(Prompt.Calls[0].Text, "\rФайл: " + Table + " не является Базой Данных!\r");
  EXPECT_FALSE(table.Opened());
  TLxFile other;
  other.FileNameSet(Table);
  other.Open();
  EXPECT_TRUE(other.Opened());
}

TEST_F(DbfTest, AMissedKeyLeavesNoOtherPersonsValues) {
  PersonsMake();
  TDBF_Use use;
  use.FileNameSet(Table);
  TRERuve table;
  ASSERT_TRUE(use.KeyExists(table, "0001"));
  EXPECT_EQ(table.FieldValue("SUM"), "1500.00");
  // The next person has no row: none of the last one's values stays for him.
  EXPECT_FALSE(use.KeyExists(table, "0009"));
  EXPECT_EQ(table.FieldValue("SUM"), "");
  EXPECT_EQ(table.FieldNumberFind("SUM"), 4); // the fields stay known
  ASSERT_TRUE(use.KeyOfYearExists(table, "0002", "2013"));
  EXPECT_EQ(table.FieldValue("SUM"), "8");
  EXPECT_FALSE(use.KeyOfYearExists(table, "0001", "2012"));
  EXPECT_EQ(table.FieldValue("CODE"), "");
  EXPECT_FALSE(use.KeyOfYearExists(table, "0002", ""));
}

TEST_F(DbfTest, AScanVisitsLiveRecordsAndEndsWhereAHookStopsIt) {
  PersonsMake();
  TDBF_Use use;
  use.FileNameSet(Table);
  Strings events;
  use.OnScanBegin = [&](TRERuve &) { events.push_back("begin"); };
  use.OnScanOpened = [&](TRERuve &) { events.push_back("opened"); };
  use.OnScanRecord = [&](TRERuve &t) { events.push_back(t.FieldValue("YEAR")); };
  use.OnScanEnd = [&](TRERuve &) { events.push_back("end"); };
  use.Scan();
  EXPECT_EQ(events, (Strings{"begin", "opened", "2013", "2012", "2013", "end"}));
  events.clear();
  use.OnScanRecord = [&](TRERuve &t) {
    events.push_back(t.FieldValue("CODE"));
    use.Stop = true;
  };
  use.OnScanClosed = [&](TRERuve &) { events.push_back("closed"); };
  use.Scan();
  EXPECT_EQ(events, (Strings{"begin", "opened", "0001", "end", "closed"}));
  // Messages pass after every record, the deleted one too; a stop asked there ends the scan
  // before the next record.
  int pumped = 0;
  ProcessMessagesHandlerSet([&] {
    if (++pumped == 2)
      use.Stop = true;
  });
  events.clear();
  use.OnScanRecord = [&](TRERuve &t) { events.push_back(t.FieldValue("NAME")); };
  use.Scan();
  ProcessMessagesHandlerSet({});
  EXPECT_EQ(pumped, 2);
  EXPECT_EQ(events, (Strings{"begin", "opened", "Ёлкина Анна", "end", "closed"}));
  // Deleting marks every live match.
  EXPECT_TRUE(use.RecordsOfFieldDelete("CODE", "0002"));
  events.clear();
  use.OnScanRecord = [&](TRERuve &t) { events.push_back(t.FieldValue("CODE")); };
  use.Scan();
  EXPECT_EQ(events, (Strings{"begin", "opened", "0001", "end", "closed"}));
}

TEST_F(DbfTest, AScanOfATableLargerThanOneReadSeesEveryRecordOnce) {
  // Records of 41 bytes: 5,000 of them span several reads of the file.
  std::vector<TDbfWriter::TRow> rows;
  for (int i = 0; i < 5000; ++i)
    rows.push_back({{StrOfInt(100000 + i), "Имя " + StrOfInt(i), "2013", StrOfInt(i)}, i % 7 == 3});
  ASSERT_TRUE(DbfTableMake(Table, PersonFields, rows, false));
  TDBF_Use use;
  use.FileNameSet(Table);
  int seen = 0;
  bool ordered = true;
  use.OnScanRecord = [&](TRERuve &t) {
    while (seen % 7 == 3)
      ++seen;
    ordered = ordered && t.FieldValue("CODE") == StrOfInt(100000 + seen) &&
              t.FieldValue("NAME") == "Имя " + StrOfInt(seen) &&
              t.FieldValue("SUM") == StrOfInt(seen);
    ++seen;
  };
  use.Scan();
  EXPECT_TRUE(ordered);
  EXPECT_EQ(seen, 5000);
}

TEST_F(DbfTest, JumpsAndWalksOverALargeTableReadTheirOwnRecords) {
  // A bisection jumps about the file and a scan walks on from where it landed: each read
  // takes its own record, whether it lies in the bytes read last, just before or after them.
  std::vector<TDbfWriter::TRow> rows;
  for (int i = 1; i <= 6000; ++i)
    rows.push_back({{StrOfInt(100000 + i), "Имя " + StrOfInt(i), "2013", StrOfInt(i)}, false});
  ASSERT_TRUE(DbfTableMake(Table, PersonFields, rows, false));
  TRERuve table;
  table.FileNameSet(Table);
  ASSERT_TRUE(table.DbfOpen());
  std::vector<int32_t> order{3000, 1500, 1499, 1501, 6000, 1, 2, 5999, 4500, 4400};
  for (int32_t n = 2990; n <= 4100; ++n) // a walk across several reads
    order.push_back(n);
  order.push_back(2989);
  std::string wrong;
  for (int32_t n : order) {
    ASSERT_TRUE(table.RecordSeek(n));
    if (n == 1501) {
      ASSERT_TRUE(table.RecordDelete());
    }
    ASSERT_TRUE(table.RecordRead());
    if (table.FieldValue("CODE") != StrOfInt(100000 + n) ||
        table.FieldValue("SUM") != StrOfInt(n) || (table.DeletionMark == '*') != (n == 1501))
      wrong += " " + StrOfInt(n);
  }
  ASSERT_TRUE(table.RecordSeek(1501));
  EXPECT_TRUE(table.RecordDeleted());
  EXPECT_TRUE(table.DbfClose());
  EXPECT_EQ(wrong, "");
}

TEST_F(DbfTest, DatedReferenceRowsCountOnTheirDate) {
  const std::vector<TDbfField> fields{{"CODE", 'C', 4, 0, 0},
                                      {"START", 'C', 8, 0, 0},
                                      {"FINISH", 'C', 8, 0, 0},
                                      {"NDFLRUS", 'C', 1, 0, 0}};
  struct TCase {
    const char *Start, *Finish;
    bool Valid;
  } cases[] = {{"20120101", "", true},  {"", "20130101", true},  {"", "", true},
               {"20130102", "", false}, {"", "20121231", false}, {"20120101", "20131231", true}};
  for (const TCase &c : cases) {
    ASSERT_TRUE(DbfTableMake(Table, fields, {{{"2000", c.Start, c.Finish, "П"}, false}}));
    TMOD_Use use("20130101");
    use.FileNameSet(Table);
    std::string text;
    use.FindFieldOfKey("2000", "NDFLRUS", text, "-");
    EXPECT_EQ(text, c.Valid ? "П" : "-") << c.Start << "-" << c.Finish;
  }
  // Two valid rows of one key: the lower record number wins; an invalid first row is passed.
  ASSERT_TRUE(DbfTableMake(Table, fields,
                           {{{"2000", "20140101", "", "В"}, false},
                            {{"2000", "20120101", "", "Д"}, false},
                            {{"2000", "", "", "П"}, false}}));
  TMOD_Use use("20130101");
  use.FileNameSet(Table);
  std::string text;
  use.FindFieldOfKey("2000", "NDFLRUS", text, "-");
  EXPECT_EQ(text, "Д");
}

TEST_F(DbfTest, TheChangeCheckLooksAtDateAndSizeWithoutOpeningTheTable) {
  PersonsMake();
  TDBF_Use use;
  EXPECT_FALSE(use.FileChangedCheck()); // no file name
  use.FileNameSet(Table);
  EXPECT_TRUE(use.FileChangedCheck()); // never scanned
  use.Scan();
  EXPECT_FALSE(use.FileChangedCheck());
  // The payroll product holds the table: the check neither waits nor asks.
  {
    TLxFile holder;
    holder.FileNameSet(Table);
    holder.Open();
    ASSERT_TRUE(holder.Opened());
    EXPECT_FALSE(use.FileChangedCheck());
  }
  // The same size written again at another time.
  ASSERT_TRUE(OsFileTimeSet(Table, OsFileTimeGet(Table) + 5000));
  EXPECT_TRUE(use.FileChangedCheck());
  use.Scan();
  EXPECT_FALSE(use.FileChangedCheck());
  // Another size at the same time.
  const int64_t time = OsFileTimeGet(Table);
  FileBytesWrite(Table, Bytes() + char(26));
  ASSERT_TRUE(OsFileTimeSet(Table, time));
  EXPECT_TRUE(use.FileChangedCheck());
  EXPECT_TRUE(Prompt.Calls.empty()) << Prompt.Seen();
}

TEST_F(DbfTest, AMissingTableIsNamedOncePerRun) {
  const std::string missing = Temp / "Profit.mod";
  TDbfRun run;
  TMOD_Use profit("20130101");
  profit.FileNameSet(missing);
  profit.Run = &run;
  TDBF_Use deduct;
  deduct.FileNameSet(missing);
  deduct.Run = &run;
  EXPECT_FALSE(profit.Available());
  Prompt.Answer(mrCancel);
  std::string text;
  for (const char *code : {"2000", "2010", "2013"}) {
    profit.FindFieldOfKey(code, "NDFLRUS", text, "");
    EXPECT_EQ(text, "");
  }
  TRERuve table;
  EXPECT_FALSE(deduct.KeyExists(table, "1"));
  deduct.Scan();
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Text, "\rОшибка открытия Базы Даных!\r" + missing + "\r");
  EXPECT_EQ(run.Missing().size(), 1u);
  // The next run names it again.
  TDbfRun next;
  profit.Run = &next;
  Prompt.Answer(mrCancel);
  profit.FindFieldOfKey("2000", "NDFLRUS", text, "");
  EXPECT_EQ(Prompt.Calls.size(), 2u);
}

// ---- The written table is a real dBASE III table
// -------------------------------------------------

TEST_F(DbfTest, AnOfficeSuiteReadsTheWrittenTable) {
  PersonsMake();
  const std::string out = Temp / "csv";
  ASSERT_TRUE(OsFolderCreate(out));
  // The import is told the code page (30 is the office suite's number for code page 866); it takes
  // the layout, the field types and the deletion marks from the file itself.
  ASSERT_FALSE(OfficeConvert(Table, "csv:Text - txt - csv (StarCalc):44,34,76", ".csv", out,
                             {"--infilter=dBase:30"})
                   .empty());
  QFile csv(QString::fromUtf8(OsNativePath(out + "/Tax.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(csv.readAll()).trimmed();
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString &line : lines)
    line = line.trimmed();
  // The deleted record is left out; the Cyrillic names come through the tables' code page.
  ASSERT_EQ(lines.size(), 4) << text.toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("\"CODE,C,6\",\"NAME,C,20\",\"YEAR,C,4\",\"SUM,N,10,2\""));
  EXPECT_EQ(lines[1], QString::fromUtf8(u8"0001,Ёлкина Анна,2013,1500.00"));
  EXPECT_EQ(lines[2], QString::fromUtf8(u8"0002,Петров,2012,7.50"));
  EXPECT_EQ(lines[3], QString::fromUtf8(u8"0002,Петров,2013,8.00"));
}

// A table written while the disk fails at each step: the old table or the new one, whole.
TEST_F(DbfTest, ATableWrittenOnAFailingDiskIsTheOldOneOrTheNewOneWhole) {
  TDbfWriter writer;
  writer.Fields = PersonFields;
  for (int i = 0; i < 2000; ++i)
    writer.RowAdd({StrOfInt(i), "Петров", "2013", "8"});
  EveryFaultLeavesOldOrNew(Temp, Table, writer.Bytes(), {}, [&] { return writer.Write(Table); });
}

} // namespace
