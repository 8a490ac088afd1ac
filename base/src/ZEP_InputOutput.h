#ifndef ZEP_InputOutputH
#define ZEP_InputOutputH

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <istream>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "ZEP_Exception.h"

namespace ZEP {

class NotificationHandler;

/*! Writes the 32-bit byte count and the bytes of the text. */
void write_string_binary(std::ostream & out, const std::string & str);
/*! Reads a text written by write_string_binary; throws when the length exceeds maxLength or
	the stream ends early. */
void read_string_binary(std::istream & in, std::string & str, unsigned int maxLength);

/*! Writes the byte count + 1, the bytes and a terminating 0 byte. */
void write_string_binary_with_termination_character(std::ostream & out, const std::string & str);
/*! Reads a text written by write_string_binary_with_termination_character. */
void read_string_binary_with_termination_character(std::istream & in, std::string & str, unsigned int maxLength);

/*! Reads a 32-bit element count and the raw values; throws when the count exceeds maxLength
	or the stream ends early. */
template <typename T>
void read_vector_binary(std::istream & in, std::vector<T> & vec, unsigned int maxLength);

template <>
void read_vector_binary<double>(std::istream & in, std::vector<double> & vec, unsigned int maxLength);


/*! Writes the 32-bit element count and the elements at the cursor and advances it. */
void serialize_vector(void *& dataPtr, const std::vector<double> & vec);
void serialize_vector(void *& dataPtr, const std::vector<unsigned int> & vec);
void serialize_vector(void *& dataPtr, const std::vector<long> & vec);

/*! Copies stored elements into the vector, which must already have the stored size (no allocation). */
void deserialize_vector(void *& dataPtr, std::vector<double> & vec);
void deserialize_vector(void *& dataPtr, std::vector<unsigned int> & vec);
void deserialize_vector(void *& dataPtr, std::vector<long> & vec);

/*! Resizes the vector to the stored count and copies the elements. */
void recreate_vector(void *& dataPtr, std::vector<double> & vec);
void recreate_vector(void *& dataPtr, std::vector<unsigned int> & vec);
void recreate_vector(void *& dataPtr, std::vector<long> & vec);


/*! Appends the lines of the stream up to and including the first line that begins with one of
	the stop markers. Reads in blocks of 256 KiB; notify gets the fraction read. */
void read_string_list_binary(std::istream & in, const std::vector<std::string> & stopMarkers,
							 std::list<std::string> & lines, NotificationHandler * notify);
void read_string_vector_binary(std::istream & in, const std::vector<std::string> & stopMarkers,
							   std::vector<std::string> & lines, NotificationHandler * notify);


/*! Each value right-aligned in width columns, then a line feed. */
std::ostream & write_vector(std::ostream & out, unsigned int n, const double * v, unsigned int width);
/*! Caption (left-aligned), a tab, each value right-aligned in width columns, a line feed. */
std::ostream & write_vector(std::ostream & out, const char * caption, unsigned int n, const double * v, unsigned int width);
/*! Caption (left-aligned), a tab, each value right-aligned in width columns, a line feed. */
template <typename T>
void write_vector(std::ostream & out, const char * caption, const std::vector<T> & vec, unsigned int width) {
	out.setf(std::ios_base::left, std::ios_base::adjustfield);
	out << caption << '\t';
	out.setf(std::ios_base::right, std::ios_base::adjustfield);
	for (const T & v : vec) {
		out.width(width);
		out << v;
	}
	out << std::endl;
}
/*! Caption, a tab, then each value followed by a tab; no line end. */
std::ostream & write_vector(std::ostream & out, const std::string & caption, const std::vector<double> & vec);

/*! Caption and ":" on one line, then each value as "[ value ]" on its own line. */
std::ostream & dump_vector(std::ostream & out, const char * caption, unsigned int n, const double * v, unsigned int width);

/*! Reads at least two white-space separated numbers; errmsg (may be null) says why not. */
bool read_vector(const std::string & str, std::vector<double> & vec, std::string * errmsg);

} // namespace ZEP

#endif // ZEP_InputOutputH
