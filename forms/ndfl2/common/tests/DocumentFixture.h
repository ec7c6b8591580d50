#pragma once
// A document of the organisation "Ромашка" opened through the kit's host of an edition's test
// program (HostOf), over the real organisations catalogue and the outside stand-ins.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"

namespace ndfl2 {

template <kit::THost &(*HostOf)()> class TDocumentFixtureOf : public TKitFixture {
protected:
  TDocumentFixtureOf() {
    ModuleCopy("SysDll/DbfAccess08a.so", SysDll + "DbfAccess08a.so");
    THeadVar &g = HostOf().Globals();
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
  std::string Ref;
};

} // namespace ndfl2
