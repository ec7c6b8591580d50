#pragma once
// The electronic file of the 2005 certificates: root НДФЛ2 of the schema "ДОХОД_2НДФЛ_01.xsd",
// elements only (no attributes), the service part about the file and its sender, then one
// information part a certificate in the list's order; saved under its prescribed name, after
// which the register of the certificates is offered.
#include "forms/ndfl2/common/Reestr.h"
#include "framework/output/EFFile.h"

#include <memory>
#include <string>

class TLxBase;
class TLxBInfo;

namespace kit {
class THost;
}
namespace ndfl2 {
class TFormP050;
class TI050Use;
} // namespace ndfl2

namespace incomecert05a {

inline constexpr char P050FileProgram[] = "ТОЛМ: IncomeCert05a (2010.06.29)";

// "ДОХОД_2НДФЛ_" + tax office + "_" + INN and (of an organisation) KPP + "_" + DDMMYYYY of the
// document date (01012001 for one not eight characters long) + "_" + GUID + ".xml".
std::string P050FileName(const ndfl2::TI050Use &Params, const std::string &DocDate);

class TFormP050File : public TFormEFFile {
public:
  TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List);
  ~TFormP050File() override;

  // The list's refresh held and the certificates' file opened, and so held against other
  // users, while the window is shown; no window when the file cannot be opened.
  int ModalShow() override;

  // "&На дискету" saves straight on the diskette: this window has no drive menu.
  void BitBtnSaveAClick() override;
  void SaveDialogInit() override;
  // The name in the save messages, in lines of 40 broken after "_" alone.
  std::string FileNameShown(const std::string &Name) const override;
  // A changed name put back is shown as the prescribed name alone, without its folder.
  std::string RestoredNameShown(const std::string &FullName,
                                const std::string &Prescribed) const override;
  void FileBuild() override;
  // The inherited save, then the register offered when it succeeded.
  bool FileSave(const std::vector<std::string> &Strings, bool ShowDone) override;

  // The register's columns, a certificate an entry in writing order.
  ndfl2::TReestrLists Lists;

private:
  // The agent (ФЛ or ЮЛ) at Level.
  void AgentWrite(int Level);
  void CertificateWrite(TLxBInfo &Card, int Index);
  kit::THost &Host;
  ndfl2::TI050Use &Params;
  ndfl2::TFormP050 &List;
  std::unique_ptr<TLxBase> People;
  std::string Date; // DD.MM.YYYY
};

} // namespace incomecert05a
