#pragma once
// An edition's window as the benchmarks press its "Импорт": the host's globals on a folder that
// holds the System folder and the products' Data folders, the window over a record of its own
// with the title on the year and period, and every box of the run answered OK. Windows of
// several sizes live at once, each pointing the host's globals at its folder before its press.
#include "forms/common/Host.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/common/FssReport.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "platform/prompt/Prompt.h"
#include "testkit/BenchGoal.h"

#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace fss::bench {

class TImportWindow {
public:
  TImportWindow(kit::THost &Host, const TFssEdition &Edition, const TProductsRoot &Root,
                const std::vector<std::string> &Products, TDocValues DocValues,
                const std::string &Year, const std::string &Period)
      : Values(std::move(DocValues)), Record(Host.Edition().RecordMake()), Host(Host), Root(Root),
        Products(Products) {
    Point();
    Record->FileNameSet(Root.Tolm + "Main.LXB");
    Form = std::make_unique<TFssReport>(Host, Edition, static_cast<TLxIni &>(*Record), Values);
    TLxBase empty;
    Form->LoadFields(empty);
    Form->TitleSet("ГОД", Year);
    Form->TitleSet("ПЕР", Period);
  }
  // The host's globals on this window's folder.
  void Point() {
    THeadVar &g = Host.Globals();
    g.PathSystem = Root.System;
    g.PathJobSet(Root.Tolm);
    g.ProductFoldersSet(Products);
  }
  // A press of the button as a step of benchgoal::MedianByTurns: each import fills the same cells
  // anew, so a round needs only the globals on this window's folder and the boxes answered.
  benchgoal::TStep Import() {
    return {.Work = [this] { Form->BitBtnImport->click(); },
            .Setup =
                [this] {
                  Point();
                  PromptHandlerSet([](const TPromptCall &) { return mrOK; });
                }};
  }

  TDocValues Values;
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<TFssReport> Form;

private:
  kit::THost &Host;
  const TProductsRoot Root;
  const std::vector<std::string> Products;
};

} // namespace fss::bench
