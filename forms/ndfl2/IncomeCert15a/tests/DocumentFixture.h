#pragma once
// A 2016 document of the organisation "Ромашка" opened through the kit's host of this test
// program, over the real organisations catalogue and the outside stand-ins.
#include "forms/common/tests/KitFixture.h"
#include "forms/ndfl2/IncomeCert15a/tests/TestHost.h"

namespace incomecert15a {

class TDocumentFixture : public TKitFixture {
protected:
  TDocumentFixture() {
    ModuleCopy("SysDll/DbfAccess08a.so", SysDll + "DbfAccess08a.so");
    THeadVar &g = TestHost().Globals();
    g.PathLog = Log;
    g.LogLevel = 20;
    g.PathApplication = App;
    g.PathSystem = System;
    g.PathARus = System;
    g.PathSysDll = SysDll;
    g.FileFirmLxB = Settings.FileFirm;
    g.PathJobSet(Job);
    Ref = CardAdd("Ромашка");
    CardFieldsSet(Ref, {{"ЮН", "ООО Ромашка"},
                        {"ИНН", "7707083893"},
                        {"КПП", "770701001"},
                        {"ФНС", "7701"},
                        {"ОКТМО", "45382000"},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ДО", "Петрович"}});
  }
  TDocValues NewValues() const { return {"Справки за 2016", Ref, "2016", "", "", "20170215", "1"}; }
  std::string Ref;
};

} // namespace incomecert15a
