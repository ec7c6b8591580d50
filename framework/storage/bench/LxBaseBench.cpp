// Append, find by key and update on a record file of 100,000 cards, and the same work in an
// SQLite table, so that the ratio can be read. Both run inside one open file (the record
// file held, one SQLite connection) and neither syncs to disk.
#include "framework/storage/LxBase.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int Records = 100000;

std::string Code(int i) { return std::to_string(i); }

// A card of the usual shape: code, group, name, tax number and two group memberships.
struct TCard {
  std::string Code, Group, Name, Inn, Member1, Member2;
};

TCard Card(int i) {
  return {Code(i),
          Code(i % 50),
          "Организация номер " + Code(i) + " с ограниченной ответственностью",
          std::to_string(7700000000LL + i),
          Code(i % 7),
          Code(i % 11)};
}

void Fill(TLxBase &base, const TCard &c) {
  base.ItemsClear();
  base.ItemAdd("К", c.Code);
  base.ItemAdd("Г", c.Group);
  base.ItemAdd("Н", c.Name);
  base.ItemAdd("ИНН", c.Inn);
  base.ItemAdd("П", c.Member1);
  base.ItemAdd("П", c.Member2);
}

class TFolder {
public:
  TFolder() {
    Path = (std::filesystem::temp_directory_path() / ("lxbase_bench." + std::to_string(getpid())))
               .string();
    std::filesystem::create_directories(Path);
    Path += "/";
  }
  ~TFolder() { std::filesystem::remove_all(Path); }
  std::string Path;
};

TFolder &Folder() {
  static TFolder folder;
  return folder;
}

// The record file, built once: the last record is known here, so the bulk load appends
// behind it without a walk to find it. Gives the first slot of every record.
const std::vector<int32_t> &RecordFile() {
  static std::vector<int32_t> positions = [] {
    std::vector<int32_t> out;
    TLxBase base;
    base.FileNameSet(Folder().Path + "Cards.LXB");
    base.BaseCreate();
    base.BaseOpen();
    int32_t last = 0;
    for (int i = 0; i < Records; ++i) {
      Fill(base, Card(i));
      base.AppendBehind(last);
      last = base.Pos;
      out.push_back(last);
    }
    base.BaseClose();
    return out;
  }();
  return positions;
}

// A fresh copy of the record file, held.
void OpenCopy(TLxBase &base, const char *name) {
  RecordFile();
  std::string copy = Folder().Path + name;
  std::filesystem::copy_file(Folder().Path + "Cards.LXB", copy,
                             std::filesystem::copy_options::overwrite_existing);
  base.FileNameSet(copy);
  base.BaseOpen();
}

void LxBaseAppend(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Append.LXB");
  int i = Records;
  for (auto _ : state) {
    Fill(base, Card(i++));
    if (!base.Append())
      state.SkipWithError("append failed");
  }
  base.BaseClose();
}

void LxBaseFind(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Find.LXB");
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, Records - 1);
  for (auto _ : state) {
    base.SystemSlotGo();
    if (!base.RecordFind("К", Code(pick(rng))))
      state.SkipWithError("not found");
  }
  base.BaseClose();
}

// An update of a card whose position is known, as the index and the cache give it.
void LxBaseUpdate(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Update.LXB");
  const auto &positions = RecordFile();
  std::mt19937 rng(2);
  std::uniform_int_distribution<int> pick(0, Records - 1);
  int n = 0;
  for (auto _ : state) {
    base.SlotGo(positions[size_t(pick(rng))]);
    if (!base.Edit())
      state.SkipWithError("edit failed");
    base.FieldSet("Н", "Новое имя " + Code(n++));
    if (!base.Update())
      state.SkipWithError("update failed");
  }
  base.BaseClose();
}

// ---- SQLite ---------------------------------------------------------------------------------

class TSql {
public:
  explicit TSql(const std::string &name) {
    sqlite3_open(name.c_str(), &Db);
    Exec("PRAGMA synchronous=OFF");
  }
  ~TSql() {
    for (auto *s : Statements)
      sqlite3_finalize(s);
    sqlite3_close(Db);
  }
  void Exec(const char *sql) { sqlite3_exec(Db, sql, nullptr, nullptr, nullptr); }
  sqlite3_stmt *Prepare(const char *sql) {
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(Db, sql, -1, &s, nullptr);
    Statements.push_back(s);
    return s;
  }
  // Binds the texts in order, runs the statement and tells whether it gave a row or
  // finished without error.
  static bool Run(sqlite3_stmt *s, std::initializer_list<std::string> texts) {
    int i = 1;
    for (auto &t : texts)
      sqlite3_bind_text(s, i++, t.data(), int(t.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
  }
  sqlite3 *Db = nullptr;

private:
  std::vector<sqlite3_stmt *> Statements;
};

const char InsertSql[] = "INSERT INTO card(code, grp, name, inn, member1, member2) "
                         "VALUES(?, ?, ?, ?, ?, ?)";

bool Insert(sqlite3_stmt *s, const TCard &c) {
  return TSql::Run(s, {c.Code, c.Group, c.Name, c.Inn, c.Member1, c.Member2});
}

const std::string &SqlFile() {
  static std::string name = [] {
    std::string n = Folder().Path + "cards.sqlite";
    TSql db(n);
    db.Exec("CREATE TABLE card(id INTEGER PRIMARY KEY, code TEXT, grp TEXT, name TEXT, inn TEXT, "
            "member1 TEXT, member2 TEXT)");
    db.Exec("CREATE INDEX card_code ON card(code)");
    db.Exec("BEGIN");
    auto *insert = db.Prepare(InsertSql);
    for (int i = 0; i < Records; ++i)
      Insert(insert, Card(i));
    db.Exec("COMMIT");
    return n;
  }();
  return name;
}

std::string SqlCopy(const char *name) {
  std::string copy = Folder().Path + name;
  std::filesystem::copy_file(SqlFile(), copy, std::filesystem::copy_options::overwrite_existing);
  return copy;
}

void SqliteAppend(benchmark::State &state) {
  TSql db(SqlCopy("append.sqlite"));
  auto *insert = db.Prepare(InsertSql);
  int i = Records;
  for (auto _ : state)
    if (!Insert(insert, Card(i++)))
      state.SkipWithError("insert failed");
}

// With the index on the code, as one would use SQLite; and by a scan, as the record file
// finds.
void SqliteFind(benchmark::State &state, const char *sql) {
  TSql db(SqlCopy("find.sqlite"));
  auto *find = db.Prepare(sql);
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, Records - 1);
  for (auto _ : state)
    if (!TSql::Run(find, {Code(pick(rng))}))
      state.SkipWithError("find failed");
}

void SqliteUpdate(benchmark::State &state) {
  TSql db(SqlCopy("update.sqlite"));
  auto *update = db.Prepare("UPDATE card SET name = ? WHERE id = ?");
  std::mt19937 rng(2);
  std::uniform_int_distribution<int> pick(1, Records);
  int n = 0;
  for (auto _ : state)
    if (!TSql::Run(update, {"Новое имя " + Code(n++), std::to_string(pick(rng))}))
      state.SkipWithError("update failed");
}

BENCHMARK(LxBaseAppend)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(LxBaseFind)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SqliteFind, indexed, "SELECT id FROM card WHERE code = ?")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SqliteFind, scan, "SELECT id FROM card WHERE code || '' = ?")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LxBaseUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteUpdate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
