// The record file engine beside SQLite doing the same work on 100,000 cards, in one run, and
// the ratios of the goals. Both keep their file open where the work allows (the record file
// held, one SQLite connection) and neither syncs to disk. Each side of a goal runs in several
// rounds, the rounds of all benchmarks in random order so that a change of the machine's load
// falls on both sides alike; a goal's ratio is that of the two medians. Not a test: run
// build/framework/storage/bench/lxbase_bench by hand.
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "platform/os/OsFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int Records = 100000;
const int Imported = 10000;
const int Rounds = 5; // of each side of a goal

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

void Fill(TLxBInfo &items, const TCard &c) {
  items.ItemsClear();
  items.ItemAdd("К", c.Code);
  items.ItemAdd("Г", c.Group);
  items.ItemAdd("Н", c.Name);
  items.ItemAdd("ИНН", c.Inn);
  items.ItemAdd("П", c.Member1);
  items.ItemAdd("П", c.Member2);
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

void Copy(const std::string &from, const std::string &to) {
  std::filesystem::copy_file(Folder().Path + from, Folder().Path + to,
                             std::filesystem::copy_options::overwrite_existing);
}

// The record file and its index, built once: the last record is known here, so the bulk
// load appends behind it without a walk to find it. Gives the first slot of every record.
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
    TLxIndUs index;
    index.BaseNameSet(base.FileName());
    base.SystemSlotGo();
    index.IndxBuild(base);
    base.BaseClose();
    return out;
  }();
  return positions;
}

// A fresh copy of the record file (with its index), held.
void OpenCopy(TLxBase &base, const std::string &name) {
  RecordFile();
  Copy("Cards.LXB", name + ".LXB");
  Copy("Cards.LXi", name + ".LXi");
  base.FileNameSet(Folder().Path + name + ".LXB");
  base.BaseOpen();
}

std::string Missing() { return "нет такой"; }

void LxBaseAppend(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Append");
  int i = Records;
  for (auto _ : state) {
    Fill(base, Card(i++));
    if (!base.Append())
      state.SkipWithError("append failed");
  }
  base.BaseClose();
}

// One append into the file of 100,000 cards in a hold of its own: the walk to the last
// record reads the whole file.
void LxBaseAppendFresh(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Fresh");
  base.BaseClose();
  int i = Records;
  for (auto _ : state) {
    Fill(base, Card(i++));
    if (!base.BaseOpen() || !base.Append() || !base.BaseClose())
      state.SkipWithError("append failed");
  }
}

// The floor of that append: the bytes of a copy made as that file's is read once, in blocks
// of a megabyte.
void FileRead(benchmark::State &state) {
  RecordFile();
  Copy("Cards.LXB", "Floor.LXB");
  std::vector<char> block(1 << 20);
  for (auto _ : state) {
    TOsFile file;
    if (!file.OpenRead(Folder().Path + "Floor.LXB"))
      state.SkipWithError("open failed");
    int64_t total = 0;
    for (int64_t n; (n = file.Read(block.data(), int64_t(block.size()))) > 0;)
      total += n;
    benchmark::DoNotOptimize(total);
  }
}

void LxBaseFind(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Find");
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, Records - 1);
  for (auto _ : state) {
    base.SystemSlotGo();
    if (!base.RecordFind("К", Code(pick(rng))))
      state.SkipWithError("not found");
  }
  base.BaseClose();
}

// A walk over every record, looking at the first group of each, for a code that is absent.
void LxBaseWalk(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Walk");
  for (auto _ : state) {
    base.SystemSlotGo();
    if (base.RecordFind("К", Missing()) || base.Error.Failed())
      state.SkipWithError("walk failed");
  }
  base.BaseClose();
}

// A card found through the index of the held record file, a random code each time: the index
// opened (exclusive sharing, its lock byte set), its entries hashed at the first lookup and
// used again while the file stays as this object left it, the record at the entry checked
// (a first slot its neighbour links to, holding the code), the index let go (lock byte
// cleared, stamp written). The first lookup, which reads and hashes the entries, is not
// timed; nor is SQLite's first.
void LxIndexFind(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Index");
  TLxIndUs index;
  index.BaseNameSet(base.FileName());
  if (!index.RecordLocate(base, "К", Code(0), 0))
    state.SkipWithError("not found");
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, Records - 1);
  for (auto _ : state)
    if (!index.RecordLocate(base, "К", Code(pick(rng)), 0))
      state.SkipWithError("not found");
  base.BaseClose();
}

// An update of a card whose position is known, as the index and the cache give it.
void LxBaseUpdate(benchmark::State &state) {
  TLxBase base;
  OpenCopy(base, "Update");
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

// 10,000 cards added to a new card file the way an import adds them: in one piece of work,
// each card written by its code (rewritten when the file has it, else appended).
void LxImport(benchmark::State &state) {
  int run = 0;
  for (auto _ : state) {
    TLxBUseIt use;
    use.FileNameSet(Folder().Path + "Import" + Code(run++) + ".LXB");
    bool ok = use.HoldRun([&] {
      for (int i = 0; i < Imported; ++i)
        if (!use.RecordWrite("К", Code(i), true, [&](TLxBase &card) { Fill(card, Card(i)); }))
          return false;
      return true;
    });
    if (!ok)
      state.SkipWithError("import failed");
  }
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
  // Binds the texts in order, runs the statement and tells whether it gave a row, or with
  // done also whether it finished without error.
  static bool Run(sqlite3_stmt *s, std::initializer_list<std::string> texts, bool done = true) {
    int i = 1;
    for (auto &t : texts)
      sqlite3_bind_text(s, i++, t.data(), int(t.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_ROW || (done && rc == SQLITE_DONE);
  }
  sqlite3 *Db = nullptr;

private:
  std::vector<sqlite3_stmt *> Statements;
};

const char CreateSql[] = "CREATE TABLE card(id INTEGER PRIMARY KEY, code TEXT, grp TEXT, "
                         "name TEXT, inn TEXT, member1 TEXT, member2 TEXT)";
const char InsertSql[] = "INSERT INTO card(code, grp, name, inn, member1, member2) "
                         "VALUES(?, ?, ?, ?, ?, ?)";

bool Insert(sqlite3_stmt *s, const TCard &c) {
  return TSql::Run(s, {c.Code, c.Group, c.Name, c.Inn, c.Member1, c.Member2});
}

const std::string &SqlFile() {
  static std::string name = [] {
    std::string n = Folder().Path + "cards.sqlite";
    TSql db(n);
    db.Exec(CreateSql);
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

// With the index on the code, the row read as the record file's lookup reads the record; the
// index alone (it holds the row id); and by a scan, as the record file finds without its
// index. Each statement takes and lets go SQLite's lock of the file.
void SqliteFind(benchmark::State &state, const char *sql) {
  TSql db(SqlCopy("find.sqlite"));
  auto *find = db.Prepare(sql);
  if (!TSql::Run(find, {Code(0)}))
    state.SkipWithError("find failed");
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> pick(0, Records - 1);
  for (auto _ : state)
    if (!TSql::Run(find, {Code(pick(rng))}))
      state.SkipWithError("find failed");
}

// A scan of every row for a code that is absent.
void SqliteScan(benchmark::State &state) {
  TSql db(SqlCopy("scan.sqlite"));
  auto *find = db.Prepare("SELECT id FROM card WHERE code || '' = ?");
  for (auto _ : state)
    if (TSql::Run(find, {Missing()}, false))
      state.SkipWithError("scan failed");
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

// 10,000 inserts into a new table, each in a transaction of its own.
void SqliteImport(benchmark::State &state) {
  int run = 0;
  for (auto _ : state) {
    TSql db(Folder().Path + "import" + Code(run++) + ".sqlite");
    db.Exec(CreateSql);
    auto *insert = db.Prepare(InsertSql);
    for (int i = 0; i < Imported; ++i)
      if (!Insert(insert, Card(i)))
        state.SkipWithError("insert failed");
  }
}

// A side of a goal: its rounds, shown by their median and spread.
void Rounded(benchmark::internal::Benchmark *b) {
  b->Repetitions(Rounds)->DisplayAggregatesOnly(true);
}

BENCHMARK(LxBaseAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(LxBaseAppendFresh)->Unit(benchmark::kMillisecond)->Apply(Rounded);
BENCHMARK(FileRead)->Unit(benchmark::kMillisecond)->Apply(Rounded);
BENCHMARK(LxBaseFind)->Unit(benchmark::kMillisecond);
BENCHMARK(LxIndexFind)->Unit(benchmark::kMicrosecond)->Apply(Rounded);
BENCHMARK_CAPTURE(SqliteFind, indexed, "SELECT id, name FROM card WHERE code = ?")
    ->Unit(benchmark::kMicrosecond)
    ->Apply(Rounded);
BENCHMARK_CAPTURE(SqliteFind, index_only, "SELECT id FROM card WHERE code = ?")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SqliteFind, scan, "SELECT id FROM card WHERE code || '' = ?")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LxBaseWalk)->Unit(benchmark::kMillisecond)->Apply(Rounded);
BENCHMARK(SqliteScan)->Unit(benchmark::kMillisecond)->Apply(Rounded);
BENCHMARK(LxBaseUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(SqliteUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(LxImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(Rounded);
BENCHMARK(SqliteImport)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(Rounded);

// The console report, keeping for the goals each benchmark's real time per iteration: the
// median of its rounds, or the time of its one run.
class TReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs)
      if (run.error_occurred)
        Failed = true;
      else if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median"
                                                 : run.repetitions <= 1)
        Times[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> Times;
  bool Failed = false;
};

struct TGoal {
  const char *Name;
  const char *Ours;
  const char *Theirs;
  double Goal;
};

// Ours against theirs, each the time of one piece of work.
const TGoal Goals[] = {
    {"find by key through the index", "LxIndexFind", "SqliteFind/indexed", 2},
    {"10,000 cards imported", "LxImport", "SqliteImport", 3},
    {"walk over 100,000 records", "LxBaseWalk", "SqliteScan", 1},
    {"append in a fresh hold", "LxBaseAppendFresh", "FileRead", 2},
};

} // namespace

int main(int argc, char **argv) {
  // Rounds in random order unless the command line says otherwise (a later flag wins).
  std::vector<char *> args{argv[0],
                           const_cast<char *>("--benchmark_enable_random_interleaving=true")};
  args.insert(args.end(), argv + 1, argv + argc);
  argc = int(args.size());
  args.push_back(nullptr);
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  TReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bool reached = !reporter.Failed;
  for (const TGoal &g : Goals) {
    auto ours = reporter.Times.find(g.Ours), theirs = reporter.Times.find(g.Theirs);
    if (ours == reporter.Times.end() || theirs == reporter.Times.end() || theirs->second <= 0)
      continue; // filtered out
    double ratio = ours->second / theirs->second;
    reached = reached && ratio <= g.Goal;
    std::printf("%s: %.2fx (goal %gx)\n", g.Name, ratio, g.Goal);
  }
  return reached ? 0 : 1;
}
