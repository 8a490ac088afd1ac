/*
 * Checks the ZEP MD5 code against fixed digests and against itself. Messages are turned into byte
 * vectors, hashed in one go through md5_str or fed to an md5_hash object with update, and finished
 * as text, as bytes or as four words. Errors come back through an int argument that the tests
 * compare with exact codes, and with 0 after successful runs. The tests build their own hash
 * objects, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <ZEP_md5_hash.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> bytes(const std::string & s) {
	return std::vector<unsigned char>(s.begin(), s.end());
}

std::string hexOf(const std::vector<unsigned char> & v) {
	std::string s;
	// Room for two hex digits and the terminating zero; an unsigned char does not need more.
	char buf[3];
	for (unsigned char c : v) {
		std::snprintf(buf, sizeof(buf), "%02x", c);
		s += buf;
	}
	return s;
}

} // namespace


TEST(MD5, RFC1321TestSuite) {
	const struct { const char * msg; const char * digest; } cases[] = {
		{"", "d41d8cd98f00b204e9800998ecf8427e"},
		{"a", "0cc175b9c0f1b6a831c399e269772661"},
		{"abc", "900150983cd24fb0d6963f7d28e17f72"},
		{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
		{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
		{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
		{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
		 "57edf4a22be3c955ac49da2e2107b67a"}
	};
	for (const auto & c : cases)
		EXPECT_EQ(ZEP::md5_str(bytes(c.msg)), c.digest) << "message '" << c.msg << "'";
}


TEST(MD5, PiecewiseUpdateMatchesSingleUpdate) {
	std::vector<unsigned char> msg(1000);
	// Gives 7, 138, 13 for i = 0, 1, 2. As 131 is odd, the pattern repeats after 256 bytes and not
	// after one 64-byte block, so swapped or repeated blocks would change the digest.
	for (std::size_t i = 0; i < msg.size(); ++i)
		msg[i] = static_cast<unsigned char>((i * 131 + 7) & 0xff);
	const std::string whole = ZEP::md5_str(msg);

	// piece sizes: empty pieces, exact block ends, pieces longer than 128 bytes
	const std::vector<std::vector<std::size_t> > splits = {
		{0, 1, 0, 63, 64, 200, 0, 672},
		{64, 64, 64, 808},
		{129, 300, 1, 570},
		{55, 9, 1, 935}
	};
	for (const auto & sizes : splits) {
		ZEP::md5_hash h;
		int err = 0;
		std::size_t pos = 0;
		for (std::size_t n : sizes) {
			h.update(std::vector<unsigned char>(msg.begin() + pos, msg.begin() + pos + n), err);
			pos += n;
		}
		// Guards the table itself: a row must add up to 1000, as 55 + 9 + 1 + 935 does, or the
		// comparison with the whole message would mean nothing.
		ASSERT_EQ(pos, msg.size());
		EXPECT_EQ(h.finalStr(err), whole);
		EXPECT_EQ(err, 0);
	}
}


// MD5 padding takes one marker byte and an eight-byte length. 55 + 1 + 8 = 64 just fills a block,
// while 56 bytes already need a second one.
TEST(MD5, PaddingAroundBlockBoundaries) {
	// digests of 55, 56, 63, 64 and 65 bytes of 'a' (values from an independent MD5 implementation)
	const struct { std::size_t n; const char * digest; } cases[] = {
		{55, "ef1772b6dff9a122358552954ad0df65"},
		{56, "3b0c8ac703f828b04c6c197006d17218"},
		{63, "b06521f39153d618550606be297466d5"},
		{64, "014842d480b571495a4a0363793f7367"},
		{65, "c743a45e0d2e6a95cb859adae0248435"}
	};
	for (const auto & c : cases)
		EXPECT_EQ(ZEP::md5_str(std::vector<unsigned char>(c.n, 'a')), c.digest) << c.n << " bytes";
}


TEST(MD5, FinishingFormsAgree) {
	const std::vector<unsigned char> msg = bytes("The quick brown fox jumps over the lazy dog");
	ZEP::md5_hash h1, h2, h3;
	// Starting at 5 shows that the calls set the code to 0 themselves instead of leaving it alone.
	int err1 = 5, err2 = 5, err3 = 5;
	h1.update(msg, err1);
	h2.update(msg, err2);
	h3.update(msg, err3);

	const std::string text = h1.finalStr(err1);
	const std::vector<unsigned char> digest = h2.final(err2);
	std::vector<unsigned int> words;
	ASSERT_TRUE(h3.final(words, err3));

	EXPECT_EQ(text, "9e107d9d372bb6826bd81d3542a419d6");
	EXPECT_EQ(hexOf(digest), text);
	ASSERT_EQ(words.size(), 4u);
	// The target is sized beforehand, four bytes for each of the four words; DWordToByte refuses
	// other sizes.
	std::vector<unsigned char> fromWords(16);
	int err = 0;
	ASSERT_TRUE(h3.DWordToByte(fromWords, words, err));
	EXPECT_EQ(fromWords, digest);
	EXPECT_EQ(err1, 0);
	EXPECT_EQ(err2, 0);
	EXPECT_EQ(err3, 0);
}


TEST(MD5, ConversionErrors) {
	ZEP::md5_hash h;
	int err = 0;
	std::vector<unsigned int> words{1, 2, 3};
	EXPECT_FALSE(h.ByteToDWord(words, std::vector<unsigned char>(5), err));
	EXPECT_EQ(err, -24);

	// Six bytes are no whole number of words and give -22. Twelve are, but two words need eight,
	// which gives -23.
	std::vector<unsigned char> b(6);
	err = 0;
	EXPECT_FALSE(h.DWordToByte(b, {1, 2}, err));
	EXPECT_EQ(err, -22);
	b.resize(12);
	err = 0;
	EXPECT_FALSE(h.DWordToByte(b, {1, 2}, err));
	EXPECT_EQ(err, -23);

	// a block that is not made of words leaves the state untouched
	ZEP::md5_hash ref;
	err = 0;
	EXPECT_FALSE(h.transform(std::vector<unsigned char>(63), err));
	EXPECT_EQ(err, -24);
	int e1 = 0, e2 = 0;
	// Both hashes have taken in no data, so equal digests show that the refused block left no
	// trace.
	EXPECT_EQ(h.finalStr(e1), ref.finalStr(e2));

	// The top bit wraps round to bit 0, so 0x80000001 becomes 3. Counts work modulo 32: 32 changes
	// nothing and 36 acts as 4.
	EXPECT_EQ(h.RotateLeft(0x80000001u, 1), 0x00000003u);
	EXPECT_EQ(h.RotateLeft(0x12345678u, 32), 0x12345678u);
	EXPECT_EQ(h.RotateLeft(0x12345678u, 36), h.RotateLeft(0x12345678u, 4));
}
