#pragma once

#include "platform/com/failure.h"

namespace qv
{

// A failure whose code matters to the caller. On purpose not a std::exception, which stands for
// all the failures whose code does not.
class CHResult
{
public:
    explicit CHResult(HRESULT code) noexcept : hr(code) {}
    CHResult(const CHResult&) = default;
    virtual ~CHResult() = default;

    HRESULT hr;
};

template <class Condition>
void Require(const Condition& condition, HRESULT otherwise)
{
    if (!condition)
        throw CHResult(otherwise);
}

void Require(HRESULT, HRESULT) = delete;

inline void RequireOk(HRESULT result, HRESULT otherwise)
{
    Require(SUCCEEDED(result), otherwise);
}

// The edge of every COM method. The body returns an HRESULT, or nothing for S_OK; a CHResult that it
// throws gives its code, and any other exception E_UNEXPECTED.
template <class Body>
HRESULT ComBoundary(Body&& body) noexcept
{
    return NoThrow([&] {
        try
        {
            return ResultOf(body);
        }
        catch (const CHResult& failure)
        {
            return failure.hr;
        }
    });
}

// Runs steps that know only how to throw, and gives their failure a code.
template <class Body>
decltype(auto) FailingWith(HRESULT code, Body&& body)
{
    try
    {
        return body();
    }
    catch (const std::exception&)
    {
        throw CHResult(code);
    }
}

} // namespace qv
