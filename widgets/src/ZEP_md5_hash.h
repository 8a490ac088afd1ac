#ifndef ZEP_md5_hashH
#define ZEP_md5_hashH

#include <string>
#include <vector>

namespace ZEP {

/*! Streaming MD5 message digest (RFC 1321).
	Feed the data with update() in pieces of any size, then call one of the
	finishing operations once. A digest object serves for one digest only.
*/
class md5_hash {
public:
	md5_hash();

	/*! Absorbs the bytes of data; at most 2^32-1 bytes per call. */
	void update(const std::vector<unsigned char> & data, int & err);
	/*! Runs the 64 steps over one 64-byte block and adds the result to the state.
		Returns false (state unchanged) if the block cannot be read as words.
	*/
	bool transform(const std::vector<unsigned char> & block, int & err);

	/*! Finishes and returns the digest as 32 lower-case hex digits (empty on error). */
	std::string finalStr(int & err);
	/*! Finishes and returns the 16 digest bytes (empty on error). */
	std::vector<unsigned char> final(int & err);
	/*! Finishes and stores the four state words A, B, C, D in words. */
	bool final(std::vector<unsigned int> & words, int & err);

	/*! Replaces words by one little-endian word per four bytes; -24 if bytes.size() % 4 != 0. */
	bool ByteToDWord(std::vector<unsigned int> & words, const std::vector<unsigned char> & bytes, int & err);
	/*! Fills bytes (size kept) from the first bytes.size()/4 words; -22/-23 on size mismatch. */
	bool DWordToByte(std::vector<unsigned char> & bytes, const std::vector<unsigned int> & words, int & err);

	unsigned int RotateLeft(unsigned int x, int n);
	void FF(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, unsigned int s, unsigned int t);
	void GG(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, unsigned int s, unsigned int t);
	void HH(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, unsigned int s, unsigned int t);
	void II(unsigned int & a, unsigned int b, unsigned int c, unsigned int d, unsigned int x, unsigned int s, unsigned int t);

private:
	/*! Shared finishing: appends padding and bit count and returns the digest bytes. */
	bool finish(std::vector<unsigned char> & digest, int & err);

	/*! Bytes of the block not yet complete (always 64 bytes). */
	std::vector<unsigned char>	m_buffer;
	/*! Number of bits given so far, low word first. */
	std::vector<unsigned int>	m_count;
	/*! State words A, B, C, D. */
	std::vector<unsigned int>	m_state;
};

/*! The MD5 digest of data as 32 lower-case hex digits. */
std::string md5_str(const std::vector<unsigned char> & data);

} // namespace ZEP

#endif // ZEP_md5_hashH
