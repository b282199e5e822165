#pragma once

#include "platform/com/com_ptr.h"

#include <cstdint>

// Everything here throws when the stream is null, fails, or transfers less than was asked.
namespace qv
{

void ReadExact(IStream* stream, void* buffer, ULONG size);
void WriteExact(IStream* stream, const void* buffer, ULONG size);

template <class Value>
Value ReadValue(IStream* stream)
{
    static_assert(std::has_unique_object_representations_v<Value>, "a stored value has no padding");
    Value value{};
    ReadExact(stream, &value, sizeof value);
    return value;
}

template <class Value>
void WriteValue(IStream* stream, const Value& value)
{
    static_assert(std::has_unique_object_representations_v<Value>, "a stored value has no padding");
    WriteExact(stream, &value, sizeof value);
}

void CopyExact(IStream* source, IStream* target, std::uint64_t size);

// All of the source, from its start, in one read and one write: a compound file pays dearly for each.
// Gives the target's own failure, such as STG_E_MEDIUMFULL, and E_FAIL for any other.
[[nodiscard]] HRESULT CopyWhole(IStream* source, IStream* target) noexcept;

std::uint64_t StreamPosition(IStream* stream);
std::uint64_t StreamSize(IStream* stream);
void SeekTo(IStream* stream, std::uint64_t position);

// Refuses a size that was read from the stream unless that much is still to come. Call it before
// allocating for such a size, so that a few damaged bytes cannot cost gigabytes.
void RequireRemaining(IStream* stream, std::uint64_t size);

// An empty stream on memory that is freed with it.
ComPtr<IStream> MemoryStream();

// Positioned at its start.
ComPtr<IStream> MemoryCopyOf(IStream* source);

} // namespace qv
