#pragma once
// What every fuzz target shares: its own temporary folder, the boxes answered at once, the
// checks of a reader's promises, the splitting of an input into several files and the fixed
// files a target reads beside its input.
#include "platform/prompt/Prompt.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzkit {

// A finding: the reader broke a promise. Prints it and aborts, so libFuzzer keeps the input.
[[noreturn]] void Fail(const char *File, int Line, const std::string &What);
#define FUZZ_CHECK(Cond, What)                                                                     \
  ((Cond) ? (void)0 : ::fuzzkit::Fail(__FILE__, __LINE__, std::string(#Cond) + ": " + (What)))

// The process's fresh folder (with a trailing separator), removed at its end. The first call
// also installs the boxes below.
const std::string &Folder();

// Every box is answered at once with its giving-up result (a timed retry box too, so a file
// that looks held is not waited for); the boxes of the current input are kept.
const std::vector<TPromptCall> &Boxes();
void BoxesClear();
// Whether a box so far holds Part in its text.
bool BoxSeen(const std::string &Part);

std::string Bytes(const uint8_t *Data, size_t Size);
// A new file name in the folder for each input, so that nothing the engine keeps about a file
// it closed (its trail, its free chain) carries over to the next input: Stem + a number + Ext.
std::string FreshName(const std::string &Stem, const std::string &Ext);
// Writes the bytes into the file (made anew) and answers its name.
std::string Put(const std::string &Name, const std::string &Bytes);
std::string Read(const std::string &Name);
void Remove(const std::string &Name);
// The file holds exactly Bytes still: a reader wrote into a file it only reads.
void Unchanged(const std::string &Name, const std::string &Bytes, const std::string &Reader);

// An input as a file of the process's folder, named anew for each input (FreshName) and
// removed when the input is done; the boxes of earlier inputs are forgotten.
struct TInputFile {
  TInputFile(std::string Bytes, const std::string &Stem, const std::string &Ext);
  ~TInputFile();
  TInputFile(const TInputFile &) = delete;
  TInputFile &operator=(const TInputFile &) = delete;
  const std::string Bytes, Name;
};

// The input as Count files: its pieces between separator lines "\n--\n", the last ones empty
// when it has fewer.
std::vector<std::string> Parts(const std::string &Input, size_t Count);
inline constexpr char PartSeparator[] = "\n--\n";
std::string PartsJoin(const std::vector<std::string> &Parts);

// The header of a record file as its engine takes it: its signature and a slot size within
// 32..256; when Lock is given, the lock byte.
bool RecordHeaderGood(const std::string &Bytes, uint8_t *Lock = nullptr);

// Whether the record list of a record file can be walked to its end, from record 1 on, read
// straight from the file; with Records, every record after record 1 loads too.
bool RecordListWhole(const std::string &Name, bool Records = false);

// A card file whose bytes are the same in every run (its stamp fixed): the dictionary record,
// then the cards of codes "1" to "Count" with their names, and a card removed so that the file
// holds a free slot.
inline constexpr int FixedCardCount = 12;
bool FixedCardFileMake(const std::string &Name);

} // namespace fuzzkit
