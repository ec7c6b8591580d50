#pragma once
// The card job of a packs register whose packs keep their cards in a file of their own: after
// a pack's card was deleted it asks whether that file goes too. Each register names the file
// of a pack and words the question.
#include "framework/ui/LxBVisIt.h"

#include <string>

namespace pfrlegacy {

class TPackFileJob : public TLxBVisItJobIt {
public:
  // The question before the file goes, from the file's name without its folder.
  using TQuestionOf = std::string (*)(const std::string &Name);
  explicit TPackFileJob(TQuestionOf QuestionOf) : FQuestionOf(QuestionOf) {}

  // The card file of the pack being deleted.
  std::string DeletedFile;

  void RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;
  // Unless the delete was refused (the card is still there), the question; a file another user
  // holds stays.
  void RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) override;

protected:
  // The card file of the pack of a register record.
  virtual std::string PackFileOf(TLxBase &Record) = 0;

private:
  TQuestionOf FQuestionOf;
  std::string FDeletedCode;
};

} // namespace pfrlegacy
