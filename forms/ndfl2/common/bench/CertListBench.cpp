// The certificate list over 10,000 certificates of two rates each: the list loaded from
// People.LXB and the certificates renumbered in the order shown, beside the plainest work on
// the same file: every record read, and every record rewritten once in one pass.
// Prints how many times the baseline's time each step takes.
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/P050View.h"
#include "framework/storage/LxBase.h"
#include "platform/ui/UiApp.h"

#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

constexpr int Certificates = 10000;

const ndfl2::TP050Dictionary Dictionary = {{"ФН", "Номер справки"}, {"ФФ", "Фамилия"}};

double Seconds(const std::function<void()> &Step) {
  const auto start = std::chrono::steady_clock::now();
  Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Print(const char *Name, double Time, double Baseline) {
  std::printf("%s: %.2fx\n", Name, Baseline > 0 ? Time / Baseline : 0.0);
}

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("CertListBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "People.LXB").string();
  {
    TLxBase base;
    base.FileNameSet(file);
    if (!base.BaseCreate() || !base.BaseOpen())
      return 1;
    base.ItemAdd("К", "Код");
    base.Append();
    for (int i = 0; i < Certificates; ++i) {
      const std::string n = std::to_string(i + 1);
      base.ItemsClear();
      for (const auto &[key, value] : {std::pair<std::string, std::string>{"К", n},
                                       {"ФН", n},
                                       {"ФФ", "Фамилия" + n},
                                       {"СтавКол", "2"},
                                       {"0_НС%", "13"},
                                       {"0_УУ", n + ".00"},
                                       {"0_НИ", n},
                                       {"1_НС%", "30"},
                                       {"1_УУ", n + ".50"},
                                       {"1_НИ", n}})
        base.ItemAdd(key, value);
      base.Append();
    }
    base.BaseClose();
  }

  QWidget panel;
  ndfl2::TP050View view(&panel, Dictionary, nullptr);
  view.Use().FileNameSet(file);
  view.ColumnsDefine();
  const double load = Seconds([&] { view.ListLoad(false, false, false, false); });
  if (view.ItemCode.Count() != 2 * Certificates)
    return 1;
  std::vector<std::string> codes;
  const double walk = Seconds([&] { codes = ndfl2::CertificatesInOrder(view); });
  const double renumber =
      Seconds([&] { ndfl2::CertificatesRenumber(view.Use(), codes, 1, nullptr); });
  if (int(codes.size()) != Certificates)
    return 1;

  // The baselines: the records read one after the other, and rewritten in one pass.
  TLxBase base;
  base.FileNameSet(file);
  const double read = Seconds([&] {
    base.BaseOpen();
    for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
      base.View();
    base.BaseClose();
  });
  const double rewrite = Seconds([&] {
    base.BaseOpen();
    for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
      if (base.Edit()) {
        base.FieldSet("ФН", base.FieldGet("ФН", ""));
        base.Update();
      }
    base.BaseClose();
  });
  Print("list load / records read", load, read);
  Print("walk in display order / records read", walk, read);
  Print("renumbering / records rewritten", renumber, rewrite);
  std::filesystem::remove_all(folder);
  return 0;
}
