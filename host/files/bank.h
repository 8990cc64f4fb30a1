// File banks: a directory of 44-byte records at offset 0, then the members' byte-pair
// packed data at the offsets the records give. Numbers are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

constexpr size_t kBankRecordSize = 44;
constexpr size_t kBankNameSize = 32;
// The largest member the game reads from a bank: its biggest files are below 1 MiB, so a
// record that claims more than this is a broken or hostile bank, never data.
constexpr uint64_t kMaxBankMember = 64u << 20;
// The most records a sound directory holds (the game's banks hold a few hundred).
constexpr size_t kMaxBankRecords = 1u << 16;

// One directory record as stored.
struct _HEADER {
  char Name[kBankNameSize];  // member name, NUL-terminated, compared ignoring case
  int32_t Offset;            // absolute position of the packed data in the bank
  int32_t PackedSize;        // packed bytes
  uint32_t UnpackedSize;     // bytes after decoding
};

// Reads a record from 44 bytes.
_HEADER parseBankRecord(const uint8_t* bytes);
// The record that ends the directory: its three numbers add up to 0 (32-bit sum).
bool isEndRecord(const _HEADER& record);
// The record's name when it has a NUL within its 32 bytes.
std::optional<std::string> recordName(const _HEADER& record);

// Where the bank's bytes come from: a file or memory.
class BankSource {
 public:
  virtual ~BankSource() = default;
  virtual uint64_t size() const = 0;
  // Reads exactly `n` bytes at `offset`; false when they are not all there.
  virtual bool read(uint64_t offset, void* out, size_t n) const = 0;
};

class MemoryBank : public BankSource {
 public:
  MemoryBank(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  uint64_t size() const override { return size_; }
  bool read(uint64_t offset, void* out, size_t n) const override;

 private:
  const uint8_t* bytes_;
  size_t size_;
};

class BankFile : public BankSource {
 public:
  explicit BankFile(const std::string& path);
  ~BankFile() override;
  BankFile(const BankFile&) = delete;
  BankFile& operator=(const BankFile&) = delete;
  bool isOpen() const { return file_ != nullptr; }
  uint64_t size() const override { return size_; }
  bool read(uint64_t offset, void* out, size_t n) const override;

 private:
  FILE* file_ = nullptr;
  uint64_t size_ = 0;
};

// A member found and decoded.
struct BankMember {
  _HEADER header;
  std::vector<uint8_t> bytes;
};

// A bank's directory, read and checked once; names are looked up in memory.
class BankDirectory {
 public:
  // Reads the records up to the end record or the end of the bank. Nothing, with the
  // reason in `why`, when the directory is not sound: a name without its NUL, data outside
  // the bank, a member larger than `maxUnpacked`, or more than kMaxBankRecords records.
  static std::optional<BankDirectory> read(const BankSource& bank, std::string* why = nullptr,
                                           uint64_t maxUnpacked = kMaxBankMember);
  // The first record named `name` (ignoring case); nullptr when there is none.
  const _HEADER* find(const std::string& name) const;
  // Decodes the member named `name`: nothing when there is none or its data does not
  // decode to exactly its unpacked size.
  std::optional<BankMember> extract(const BankSource& bank, const std::string& name) const;
  size_t size() const { return records_.size(); }

 private:
  std::vector<_HEADER> records_;
  std::vector<std::pair<std::string, size_t>> byName_;  // upper-cased name, record; sorted
};

// Looks `name` up in the bank's directory (ignoring case) and decodes the first record that
// bears it. Nothing when the directory is not sound (see BankDirectory::read) or the member
// does not decode to exactly its unpacked size.
std::optional<BankMember> extractMember(const BankSource& bank, const std::string& name,
                                        uint64_t maxUnpacked = kMaxBankMember);

// Every record of the directory, in order, up to its end, unchecked (for listing a bank).
std::vector<_HEADER> listBank(const BankSource& bank);

}  // namespace host
