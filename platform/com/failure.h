#pragma once

#include "platform/com/stock_types.h"

#include <exception>
#include <type_traits>

namespace qv
{

// For steps whose own failure code does not matter: they throw a plain std::exception.
template <class Condition>
void Require(const Condition& condition)
{
    if (!condition)
        throw std::exception();
}

// S_OK would count as false. Use RequireOk.
void Require(HRESULT) = delete;

inline void RequireOk(HRESULT result)
{
    Require(SUCCEEDED(result));
}

// Runs a body that returns an HRESULT or nothing, which stands for S_OK.
template <class Body>
HRESULT ResultOf(Body&& body)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Body>>)
    {
        body();
        return S_OK;
    }
    else
    {
        return body();
    }
}

// The edge of a COM method or a window procedure, which no exception may cross.
template <class Body>
HRESULT NoThrow(Body&& body) noexcept
{
    try
    {
        return ResultOf(body);
    }
    catch (...)
    {
        return E_UNEXPECTED;
    }
}

// The body of a getter whose value is a plain copy.
template <class Target, class Value>
HRESULT CopyOut(Target* target, const Value& value) noexcept
{
    if (!target)
        return E_POINTER;
    *target = value;
    return S_OK;
}

// The body of a method that has nothing to hand out, and must say so in its out pointer too.
template <class Target>
HRESULT NullOut(Target** target, HRESULT result) noexcept
{
    if (target)
        *target = nullptr;
    return result;
}

} // namespace qv
