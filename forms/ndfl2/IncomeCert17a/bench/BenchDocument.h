#pragma once
// What the edition's benchmarks share: the program's host and a 2017 document in a folder, its
// parameters and its list window over the folder's certificate file.
#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert17a/Edition.h"
#include "forms/ndfl2/IncomeCert17a/FormP050Job.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"

#include <memory>
#include <string>

inline kit::THost &BenchHost() {
  static kit::THost host(incomecert17a::Edition(BenchHost));
  return host;
}

inline ndfl2::THeadVarNdfl2 &BenchGlobals() {
  return BenchHost().GlobalsAs<ndfl2::THeadVarNdfl2>();
}

class TBenchDocument {
public:
  explicit TBenchDocument(const std::string &Folder) : Params(incomecert17a::ParamsTable) {
    ndfl2::THeadVarNdfl2 &g = BenchGlobals();
    g.PathJobSet(Folder + "/");
    g.Year = "2017";
    g.Date = "20180215";
    Params.FileNameSet(Folder + "/Init.LXB");
    Params.ParamsLoad();
    Params.SetInt("ГО", 2017);
  }
  // The list window loaded from the certificate file; false when the file could not be
  // prepared.
  bool ListOpen() {
    Window = std::make_unique<ndfl2::TFormP050>(BenchHost(), Edition, "Справки");
    return Window->ListPrepare();
  }

  ndfl2::TI050Use Params;
  std::unique_ptr<ndfl2::TFormP050> Window;

private:
  const ndfl2::TP050Edition Edition{.Dictionary = &incomecert17a::PeopleDictionary,
                                    .EditorMake = [this]() -> ndfl2::TP050Editor * {
                                      return new incomecert17a::TFormP050Job(BenchHost(), Params,
                                                                             Window->View->Use());
                                    },
                                    .Commands = {}};
};
