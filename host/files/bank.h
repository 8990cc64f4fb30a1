// File banks: a directory of 44-byte records at offset 0, then the members' byte-pair
// packed data at the offsets the records give. Numbers are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace host {

constexpr size_t kBankRecordSize = 44;
constexpr size_t kBankNameSize = 32;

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

// Searches the directory for `name` (ignoring case) and decodes the first record that
// bears it. The directory ends at an end record or the end of the bank. A record whose
// data lies outside the bank, that claims more than `maxUnpacked` bytes, or that does not
// decode to exactly its unpacked size is refused: the member counts as not in this bank.
std::optional<BankMember> extractMember(const BankSource& bank, const std::string& name,
                                        uint64_t maxUnpacked = UINT32_MAX);

// Every record of the directory, in order, up to its end.
std::vector<_HEADER> listBank(const BankSource& bank);

}  // namespace host
