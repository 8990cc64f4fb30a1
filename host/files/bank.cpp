// File banks: directory records and member extraction (see bank.h).
#include "host/files/bank.h"

#include <cstring>

#include "host/files/bytepair.h"
#include "host/files/names.h"

namespace host {

namespace {

uint32_t littleEndian32(const uint8_t* b) {
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

// Reads the directory record by record until the end record or the end of the bank;
// `visit` returns false to stop early.
template <typename Visit>
void walkDirectory(const BankSource& bank, Visit visit) {
  uint8_t raw[kBankRecordSize];
  for (uint64_t at = 0; at + kBankRecordSize <= bank.size(); at += kBankRecordSize) {
    if (!bank.read(at, raw, sizeof raw)) return;
    const _HEADER record = parseBankRecord(raw);
    if (isEndRecord(record)) return;
    if (!visit(record)) return;
  }
}

}  // namespace

_HEADER parseBankRecord(const uint8_t* bytes) {
  _HEADER record;
  std::memcpy(record.Name, bytes, kBankNameSize);
  record.Offset = static_cast<int32_t>(littleEndian32(bytes + 32));
  record.PackedSize = static_cast<int32_t>(littleEndian32(bytes + 36));
  record.UnpackedSize = littleEndian32(bytes + 40);
  return record;
}

bool isEndRecord(const _HEADER& record) {
  const uint32_t sum = static_cast<uint32_t>(record.Offset) +
                       static_cast<uint32_t>(record.PackedSize) + record.UnpackedSize;
  return sum == 0;
}

std::optional<std::string> recordName(const _HEADER& record) {
  const void* nul = std::memchr(record.Name, 0, kBankNameSize);
  if (nul == nullptr) return std::nullopt;
  return std::string(record.Name, static_cast<const char*>(nul) - record.Name);
}

bool MemoryBank::read(uint64_t offset, void* out, size_t n) const {
  if (offset > size_ || n > size_ - offset) return false;
  if (n > 0) std::memcpy(out, bytes_ + offset, n);
  return true;
}

BankFile::BankFile(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return;
  if (std::fseek(file_, 0, SEEK_END) == 0) {
    const long end = std::ftell(file_);
    if (end > 0) size_ = static_cast<uint64_t>(end);
  }
}

BankFile::~BankFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool BankFile::read(uint64_t offset, void* out, size_t n) const {
  if (file_ == nullptr || offset > size_ || n > size_ - offset) return false;
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
  return std::fread(out, 1, n, file_) == n;
}

std::optional<BankMember> extractMember(const BankSource& bank, const std::string& name,
                                        uint64_t maxUnpacked) {
  const std::string wanted = upperCopy(name);
  std::optional<_HEADER> found;
  walkDirectory(bank, [&](const _HEADER& record) {
    const std::optional<std::string> stored = recordName(record);
    if (stored && upperCopy(*stored) == wanted) {
      found = record;
      return false;
    }
    return true;
  });
  if (!found) return std::nullopt;
  const _HEADER& record = *found;
  if (record.Offset < 0 || record.PackedSize < 0 || record.UnpackedSize > maxUnpacked) {
    return std::nullopt;
  }
  const uint64_t offset = static_cast<uint32_t>(record.Offset);
  const uint64_t packedSize = static_cast<uint32_t>(record.PackedSize);
  if (offset > bank.size() || packedSize > bank.size() - offset) return std::nullopt;
  std::vector<uint8_t> packed(packedSize);
  if (!bank.read(offset, packed.data(), packed.size())) return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes =
      decodeBytePairs(packed.data(), packed.size(), record.UnpackedSize);
  if (!bytes) return std::nullopt;
  return BankMember{record, std::move(*bytes)};
}

std::vector<_HEADER> listBank(const BankSource& bank) {
  std::vector<_HEADER> records;
  walkDirectory(bank, [&](const _HEADER& record) {
    records.push_back(record);
    return true;
  });
  return records;
}

}  // namespace host
