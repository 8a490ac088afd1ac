/*
 * Computes MD5 digests of byte data handed over in pieces. Input collects in a 64-byte buffer;
 * each full block is turned into 16 words and mixed into four running state words, while a 64-bit
 * count of input bits is kept beside them. The finishing calls share one routine that feeds
 * padding and the saved count through the same update path, then reads the digest out of the
 * state. As that alters both count and state, a second finishing call on the same object gives a
 * different result, so every digest needs a fresh object.
 */
#include "ZEP_md5_hash.h"

#include <algorithm>
#include <cstdint>

namespace ZEP {

namespace {

// Per-step rotation amounts and additive constants of RFC 1321, in step order.
const unsigned int S[64] = {
	7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
	5,  9, 14, 20, 5,  9, 14, 20, 5,  9, 14, 20, 5,  9, 14, 20,
	4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
	6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21
};

const unsigned int T[64] = {
	0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
	0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
	0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
	0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
	0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
	0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
	0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
	0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391
};

// Bitwise choice: where a bit of x is set the bit of y is taken, elsewhere that of z. G chooses
// the same way, but with z as selector between x and y.
inline unsigned int F(unsigned int x, unsigned int y, unsigned int z) { return (x & y) | (~x & z); }
inline unsigned int G(unsigned int x, unsigned int y, unsigned int z) { return (x & z) | (y & ~z); }
inline unsigned int H(unsigned int x, unsigned int y, unsigned int z) { return x ^ y ^ z; }
inline unsigned int I(unsigned int x, unsigned int y, unsigned int z) { return y ^ (x | ~z); }

const char * const HEX_DIGITS = "0123456789abcdef";

} // namespace


// Other code relies on these sizes: update() copies into m_buffer in place without growing it, and
// finish() needs two count words to fill eight bytes.
md5_hash::md5_hash() :
	m_buffer(64, 0),
	m_count(2, 0),
	m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}
{
}


void md5_hash::update(const std::vector<unsigned char> & data, int & err) {
	// the bit count arithmetic works on 32-bit lengths: feed larger inputs in slices
	const std::size_t MAX_SLICE = 0x80000000u;
	std::size_t offset = 0;
	const std::size_t total = data.size();
	std::vector<unsigned char> block(64);
	while (offset < total) {
		const std::uint32_t n = static_cast<std::uint32_t>(std::min(MAX_SLICE, total - offset));
		const unsigned char * src = data.data() + offset;

		// The count is in bits, so dividing by 8 and keeping the low six bits gives the bytes
		// already waiting in m_buffer, 0 to 63.
		std::uint32_t i = (m_count[0] >> 3) & 0x3f;
		const std::uint32_t oldLow = m_count[0];
		m_count[0] += n << 3;
		// An unsigned sum that wrapped is smaller than before, which reveals the carry into the
		// high word.
		if (m_count[0] < oldLow)
			++m_count[1];
		// These are the three bits that n << 3 pushes out of the low word. A full slice of 2^31
		// bytes adds 0 to the low word and 4 to the high one, which is 2^34 bits.
		m_count[1] += n >> 29;

		const std::uint32_t partLen = 64 - i;
		std::uint32_t pos = 0;
		// With an empty buffer and n = 100, the first 64 bytes go through m_buffer, the loop finds
		// no further full block, and the last 36 bytes are stored at the front. If n is below
		// partLen, pos stays 0 and i is kept, so the bytes are appended to those waiting.
		if (n >= partLen) {
			std::copy(src, src + partLen, m_buffer.begin() + i);
			transform(m_buffer, err);
			for (pos = partLen; pos + 63 < n; pos += 64) {
				std::copy(src + pos, src + pos + 64, block.begin());
				transform(block, err);
			}
			i = 0;
		}
		std::copy(src + pos, src + n, m_buffer.begin() + i);
		offset += n;
	}
}


bool md5_hash::transform(const std::vector<unsigned char> & block, int & err) {
	std::vector<unsigned int> x;
	if (!ByteToDWord(x, block, err))
		return false;
	// ByteToDWord() accepts any multiple of four bytes, so the length is checked here before x is
	// indexed up to 15.
	if (x.size() != 16)
		return false;

	unsigned int a = m_state[0];
	unsigned int b = m_state[1];
	unsigned int c = m_state[2];
	unsigned int d = m_state[3];

	// round 1: words in order
	for (unsigned int k = 0; k < 16; k += 4) {
		// The four variables swap roles from call to call instead of having their values moved;
		// after four steps the order is back at a, b, c, d.
		FF(a, b, c, d, x[k  ], S[k  ], T[k  ]);
		FF(d, a, b, c, x[k+1], S[k+1], T[k+1]);
		FF(c, d, a, b, x[k+2], S[k+2], T[k+2]);
		FF(b, c, d, a, x[k+3], S[k+3], T[k+3]);
	}
	// round 2: word (1 + 5k) mod 16
	for (unsigned int k = 16; k < 32; k += 4) {
		// For k = 16 to 19 this picks words 1, 6, 11 and 0.
		GG(a, b, c, d, x[(1 + 5*k    ) % 16], S[k  ], T[k  ]);
		GG(d, a, b, c, x[(1 + 5*(k+1)) % 16], S[k+1], T[k+1]);
		GG(c, d, a, b, x[(1 + 5*(k+2)) % 16], S[k+2], T[k+2]);
		GG(b, c, d, a, x[(1 + 5*(k+3)) % 16], S[k+3], T[k+3]);
	}
	// round 3: word (5 + 3k) mod 16
	for (unsigned int k = 32; k < 48; k += 4) {
		HH(a, b, c, d, x[(5 + 3*k    ) % 16], S[k  ], T[k  ]);
		HH(d, a, b, c, x[(5 + 3*(k+1)) % 16], S[k+1], T[k+1]);
		HH(c, d, a, b, x[(5 + 3*(k+2)) % 16], S[k+2], T[k+2]);
		HH(b, c, d, a, x[(5 + 3*(k+3)) % 16], S[k+3], T[k+3]);
	}
	// round 4: word 7k mod 16
	for (unsigned int k = 48; k < 64; k += 4) {
		II(a, b, c, d, x[(7*k    ) % 16], S[k  ], T[k  ]);
		II(d, a, b, c, x[(7*(k+1)) % 16], S[k+1], T[k+1]);
		II(c, d, a, b, x[(7*(k+2)) % 16], S[k+2], T[k+2]);
		II(b, c, d, a, x[(7*(k+3)) % 16], S[k+3], T[k+3]);
	}

	// The steps worked on copies because the old state has to be added to their result.
	m_state[0] += a;
	m_state[1] += b;
	m_state[2] += c;
	m_state[3] += d;
	return true;
}


bool md5_hash::finish(std::vector<unsigned char> & digest, int & err) {
	err = 0;
	// The count must be saved before padding, since update() counts the padding bytes as well.
	std::vector<unsigned char> bits(8);
	if (!DWordToByte(bits, m_count, err))
		return false;

	const unsigned int i = (m_count[0] >> 3) & 0x3f;
	// Pads until 8 bytes are left in a block: 3 waiting bytes get 53, while 56 get 64 and spill
	// into a second block. At least one byte is added, so padding[0] exists.
	const unsigned int padLen = (i < 56) ? (56 - i) : (120 - i);
	std::vector<unsigned char> padding(padLen, 0);
	padding[0] = 0x80;
	update(padding, err);
	update(bits, err);

	// DWordToByte() fills as many bytes as the vector already has, so the size must be set first.
	digest.assign(16, 0);
	return DWordToByte(digest, m_state, err);
}


std::string md5_hash::finalStr(int & err) {
	std::vector<unsigned char> digest;
	if (!finish(digest, err))
		return std::string();
	std::string res;
	for (unsigned char byte : digest) {
		res += HEX_DIGITS[byte >> 4];
		res += HEX_DIGITS[byte & 0x0f];
	}
	if (res.size() != 32) {
		err = -21;
		return std::string();
	}
	return res;
}


std::vector<unsigned char> md5_hash::final(int & err) {
	std::vector<unsigned char> digest;
	if (!finish(digest, err))
		return std::vector<unsigned char>();
	if (digest.size() != 16) {
		err = -21;
		return std::vector<unsigned char>();
	}
	return digest;
}


bool md5_hash::final(std::vector<unsigned int> & words, int & err) {
	std::vector<unsigned char> digest;
	if (!finish(digest, err))
		return false;
	// finish() is run for its effect on m_state; the digest bytes hold the same four words, low
	// byte first.
	words = m_state;
	return true;
}


bool md5_hash::ByteToDWord(std::vector<unsigned int> & words, const std::vector<unsigned char> & bytes, int & err) {
	words.clear();
	if (bytes.size() % 4 != 0) {
		err = -24;
		return false;
	}
	words.reserve(bytes.size() / 4);
	for (std::size_t j = 0; j < bytes.size(); j += 4) {
		// Bytes 01 02 03 04 become 0x04030201. The casts come before the shifts so that a high top
		// byte is not shifted into the sign bit of an int.
		words.push_back( static_cast<unsigned int>(bytes[j]) |
						(static_cast<unsigned int>(bytes[j+1]) << 8) |
						(static_cast<unsigned int>(bytes[j+2]) << 16) |
						(static_cast<unsigned int>(bytes[j+3]) << 24));
	}
	return true;
}


bool md5_hash::DWordToByte(std::vector<unsigned char> & bytes, const std::vector<unsigned int> & words, int & err) {
	if (bytes.size() % 4 != 0) {
		err = -22;
		return false;
	}
	if (words.size() < bytes.size() / 4) {
		err = -23;
		return false;
	}
	for (std::size_t j = 0, k = 0; j < bytes.size(); j += 4, ++k) {
		bytes[j  ] = static_cast<unsigned char>( words[k]        & 0xff);
		bytes[j+1] = static_cast<unsigned char>((words[k] >>  8) & 0xff);
		bytes[j+2] = static_cast<unsigned char>((words[k] >> 16) & 0xff);
		bytes[j+3] = static_cast<unsigned char>((words[k] >> 24) & 0xff);
	}
	return true;
}


unsigned int md5_hash::RotateLeft(unsigned int x, int n) {
	const unsigned int s = static_cast<unsigned int>(n) & 31u;
	// Shifting a 32-bit value by 32 is undefined, so a zero rotation returns early.
	if (s == 0)
		return x;
	return (x << s) | (x >> (32 - s));
}


// Only a is changed; the sums wrap modulo 2^32, as the algorithm requires.
void md5_hash::FF(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, unsigned int s, unsigned int t) {
	a = b + RotateLeft(a + F(b, c, d) + x + t, static_cast<int>(s));
}

void md5_hash::GG(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, unsigned int s, unsigned int t) {
	a = b + RotateLeft(a + G(b, c, d) + x + t, static_cast<int>(s));
}

void md5_hash::HH(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, unsigned int s, unsigned int t) {
	a = b + RotateLeft(a + H(b, c, d) + x + t, static_cast<int>(s));
}

void md5_hash::II(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, unsigned int s, unsigned int t) {
	a = b + RotateLeft(a + I(b, c, d) + x + t, static_cast<int>(s));
}


std::string md5_str(const std::vector<unsigned char> & data) {
	md5_hash h;
	int err = 0;
	h.update(data, err);
	return h.finalStr(err);
}

} // namespace ZEP
