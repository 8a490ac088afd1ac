#ifndef ZEP_FileUtilsTestHooksH
#define ZEP_FileUtilsTestHooksH

// For tests only, no part of the file functions' interface: hooks into the one way this
// program writes a whole file (write_string_to_file()), with which a test makes every write of
// the process fail like a full disk, or holds it in the middle of a write. A program sets them
// only when a test asks for it.

#include <string>

#include "ZEP_FileUtils.h"

namespace ZEP {

/*! Makes call the one through which write_string_to_file() without a call of its own writes,
	in the whole process (null: ::write again). */
void set_default_write_call(WriteCall call);

/*! Called by write_string_to_file() once the temporary file beside the target is made, before
	anything is written into it: the file to be replaced (a link resolved) and the temporary one. */
using WriteStartCall = void (*)(const std::string & target, const std::string & temporary);
/*! Makes call the one called at the start of every write in the whole process (null: none). */
void set_write_start_call(WriteStartCall call);

} // namespace ZEP

#endif // ZEP_FileUtilsTestHooksH
