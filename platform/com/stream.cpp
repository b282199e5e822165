#include "platform/com/stream.h"

#include <string>
#include <utility>

namespace qv
{

void ReadExact(IStream* stream, void* buffer, ULONG size)
{
    ULONG read = 0;
    Require(stream && SUCCEEDED(stream->Read(buffer, size, &read)) && read == size);
}

void WriteExact(IStream* stream, const void* buffer, ULONG size)
{
    ULONG written = 0;
    Require(stream && SUCCEEDED(stream->Write(buffer, size, &written)) && written == size);
}

void CopyExact(IStream* source, IStream* target, std::uint64_t size)
{
    // CopyTo reports success for whatever it found to copy.
    ULARGE_INTEGER read{};
    ULARGE_INTEGER written{};
    Require(source && target);
    RequireOk(source->CopyTo(target, {.QuadPart = size}, &read, &written));
    Require(read.QuadPart == size && written.QuadPart == size);
}

HRESULT CopyWhole(IStream* source, IStream* target) noexcept
{
    std::string bytes;
    const HRESULT read = NoThrow([&] {
        const std::uint64_t size = StreamSize(source);
        Require(std::in_range<ULONG>(size));
        bytes.resize(static_cast<size_t>(size));
        SeekTo(source, 0);
        ReadExact(source, bytes.data(), static_cast<ULONG>(size));
    });
    if (FAILED(read) || !target)
        return E_FAIL;
    ULONG written = 0;
    const HRESULT result = target->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    return SUCCEEDED(result) && written != bytes.size() ? E_FAIL : result;
}

std::uint64_t StreamPosition(IStream* stream)
{
    ULARGE_INTEGER position{};
    Require(stream && SUCCEEDED(stream->Seek({}, STREAM_SEEK_CUR, &position)));
    return position.QuadPart;
}

std::uint64_t StreamSize(IStream* stream)
{
    Require(stream);
    if (STATSTG status{}; SUCCEEDED(stream->Stat(&status, STATFLAG_NONAME)))
        return status.cbSize.QuadPart;

    // A container's own stream often has no Stat.
    const std::uint64_t position = StreamPosition(stream);
    ULARGE_INTEGER end{};
    RequireOk(stream->Seek({}, STREAM_SEEK_END, &end));
    SeekTo(stream, position);
    return end.QuadPart;
}

void SeekTo(IStream* stream, std::uint64_t position)
{
    Require(stream && SUCCEEDED(stream->Seek({.QuadPart = static_cast<LONGLONG>(position)}, STREAM_SEEK_SET, nullptr)));
}

void RequireRemaining(IStream* stream, std::uint64_t size)
{
    const std::uint64_t position = StreamPosition(stream);
    const std::uint64_t end = StreamSize(stream);
    Require(position <= end && size <= end - position);
}

ComPtr<IStream> MemoryStream()
{
    ComPtr<IStream> stream;
    RequireOk(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
    return stream;
}

ComPtr<IStream> MemoryCopyOf(IStream* source)
{
    ComPtr<IStream> copy = MemoryStream();
    RequireOk(CopyWhole(source, copy.Get()));
    SeekTo(copy.Get(), 0);
    return copy;
}

} // namespace qv
