#pragma once
// The frame of the certificates' XML file: once the window shows it writes the envelope,
// then each certificate of the list once, in display order, after the edition's check in a
// hidden editor; it counts the certificates with errors and warnings, lets the user stop
// between certificates and refuses to save a file that lost a certificate or was stopped.
// An edition supplies its element layout; the value routines write the family's values.
#include "framework/output/EFFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLxBase;

namespace ndfl2 {

class TFormP050;
class TFormP050Job;

// What the check of one certificate found.
struct TI050JobEdition;

struct TCertCheck {
  bool Errors = false, Warnings = false;
};

// What a format's window does: its declaration line (none: the head's), the closing boxes
// about errors and warnings, the size of its message windows (0: the message window's own),
// and every attribute on a line of its own under its element's head (else on the head's line).
// Each format's file sets every one.
struct TCertFileOptions {
  const char *Declaration;
  bool ClosingBoxes;
  int BoxWidth, BoxHeight;
  bool AttrLines;
  // The root element of the file.
  const char *Root;
  // A date that is no date written as the card holds it, trimmed (else its characters moved
  // into the order of DD.MM.YYYY).
  bool InvalidDatesAsStored;
  // Each run of the window names its file anew, with a GUID of its own, by these parameters
  // window rules; none: the name the parameters window gave on the opening.
  const TI050JobEdition *NamedAnew;
  // The certificates' file is opened, and so held against other users, while the window is
  // shown, and the build reads its cards there; no window when it cannot be opened (else the
  // build reads the cards through the list).
  bool CardsHeld;
};

class TFormCertFile : public TFormEFFile {
public:
  // Program and Format are the envelope's ВерсПрог and ВерсФорм.
  TFormCertFile(TFormP050 &List, std::string Program, std::string Format, TCertFileOptions Options);
  ~TFormCertFile() override;

  void FormCloseQuery(bool &CanClose) override;
  void BitBtnCancelClick() override;
  void SaveDialogInit() override;
  void ProgressReset() override;
  void FileBuild() override;
  int ModalShow() override;

  // Between certificates: a cancel asked for is confirmed or withdrawn; true to stop.
  bool CancelCheck();

  // The value routines: each writes ` Name="value"` on the current line.
  void AttrAddTrim(const std::string &Name, const std::string &Value);
  void AttrAddOpt(const std::string &Name, const std::string &Value);
  void AttrAddDate(const std::string &Name, const std::string &Ymd);
  void AttrAddSum2(const std::string &Name, const std::string &Value);
  void AttrAddSum0(const std::string &Name, const std::string &Value);
  void FioAdd(int Level, const std::string &Tag, const std::string &Surname,
              const std::string &Name, const std::string &Patronymic);
  void NoticeAdd(int Level, const std::string &Tag, const std::string &Number,
                 const std::string &Ymd, const std::string &Office);

  bool Building = false, CancelRequested = false;
  int32_t Errors = 0, Warnings = 0;
  // Every finding of the build, as the final list shows it.
  std::vector<std::string> Messages;

  // The position of the certificate being written in the list's order, from 0.
  size_t CertIndex = 0;

protected:
  // The declaration and the root's start tag with the file's identifier, program and format
  // (the head edition's: "Файл" with its three attributes on one line).
  virtual void HeadWrite();
  // The envelope's particulars after the root's start tag.
  virtual void EnvelopeWrite() = 0;
  // Loads the card into the edition's hidden editor and checks it, adding to Messages.
  virtual TCertCheck CertificateCheck(TLxBase &Card) = 0;
  virtual void CertificateWrite(TLxBase &Card) = 0;
  // The hidden editor of the checks, made by Make at the build's first certificate and loaded
  // anew for each: building one per certificate would cost more than the build.
  TFormP050Job &CheckEditor(const std::function<std::unique_ptr<TFormP050Job>()> &Make);

  TFormP050 &List;
  const std::string Program, Format;
  const TCertFileOptions Options;

private:
  std::unique_ptr<TFormP050Job> FCheckEditor;
  // The certificates' file while the window holds it.
  std::unique_ptr<TLxBase> FPeople;
};

} // namespace ndfl2
