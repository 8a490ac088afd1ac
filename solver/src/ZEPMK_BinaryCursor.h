#ifndef ZEPMK_BinaryCursorH
#define ZEPMK_BinaryCursorH

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ZEP_Exception.h"

namespace ZEPMK {

/*! Helpers for the matrices' binary layouts: raw values in machine byte order,
	no padding. A dataEnd of unbounded() means the buffer is trusted (it was written
	by serialize in this process); otherwise every read is checked against it.
*/
namespace binary {

/*! End marker of a trusted buffer of unknown length. */
inline const void * unbounded() {
	return reinterpret_cast<const void *>(~static_cast<std::uintptr_t>(0));
}

/*! Throws unless `bytes` more bytes are available at cursor. */
inline void require(const void * cursor, const void * dataEnd, std::size_t bytes, const char * functionId) {
	if (dataEnd == unbounded())
		return;
	const char * c = static_cast<const char *>(cursor);
	const char * e = static_cast<const char *>(dataEnd);
	if (c > e || static_cast<std::size_t>(e - c) < bytes)
		throw ZEP::Exception("Truncated binary matrix data.", functionId);
}

/*! a*b, or SIZE_MAX when the product does not fit. */
inline std::size_t mulSat(std::size_t a, std::size_t b) {
	if (a != 0 && b > SIZE_MAX / a)
		return SIZE_MAX;
	return a*b;
}

/*! a+b, or SIZE_MAX when the sum does not fit. */
inline std::size_t addSat(std::size_t a, std::size_t b) {
	if (b > SIZE_MAX - a)
		return SIZE_MAX;
	return a + b;
}

template <typename T>
inline void write(void * & cursor, const T & v) {
	std::memcpy(cursor, &v, sizeof(T));
	cursor = static_cast<char *>(cursor) + sizeof(T);
}

template <typename T>
inline T read(void * & cursor) {
	T v;
	std::memcpy(&v, cursor, sizeof(T));
	cursor = static_cast<char *>(cursor) + sizeof(T);
	return v;
}

inline void writeBytes(void * & cursor, const void * src, std::size_t bytes) {
	if (bytes != 0)
		std::memcpy(cursor, src, bytes);
	cursor = static_cast<char *>(cursor) + bytes;
}

inline void readBytes(void * & cursor, void * dst, std::size_t bytes) {
	if (bytes != 0)
		std::memcpy(dst, cursor, bytes);
	cursor = static_cast<char *>(cursor) + bytes;
}

/*! Checks that a counted run (uint32 count, then count elements of elemSize
	bytes) is complete within the buffer; returns the count. */
inline std::uint32_t requireCountedRun(const void * cursor, const void * dataEnd, std::size_t elemSize,
									   const char * functionId)
{
	require(cursor, dataEnd, 4, functionId);
	std::uint32_t count;
	std::memcpy(&count, cursor, 4);
	require(static_cast<const char *>(cursor) + 4, dataEnd, mulSat(count, elemSize), functionId);
	return count;
}

} // namespace binary
} // namespace ZEPMK

#endif // ZEPMK_BinaryCursorH
