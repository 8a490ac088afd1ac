#ifndef RoomModelTestUtilsH
#define RoomModelTestUtilsH

// Message recording and the small database shared by the room model tests.

#include <string>
#include <vector>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_Material.h"
#include "MV_WindowType.h"

namespace roomtest {

/*! Takes over the message handler for its lifetime and records what is reported. */
class RecordingHandler : public ZEP::MessageHandler {
public:
	RecordingHandler() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~RecordingHandler() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	void msg(const std::string & text, ZEP::msg_type_t type, const char *, int) override {
		if (type == ZEP::MT_ERROR) m_errors.push_back(text);
		if (type == ZEP::MT_WARNING) m_warnings.push_back(text);
		m_all += text;
	}
	std::vector<std::string>	m_errors;
	std::vector<std::string>	m_warnings;
	std::string					m_all;
};

const unsigned int CONCRETE = 1;
const unsigned int CT_WALL = 10;
const unsigned int WIN = 20;

/*! Concrete, a 20 cm concrete wall type and one window type. */
inline MV::Database makeWallDatabase() {
	MV::Database db;
	MV::Material concrete("en:Concrete", 2.0, 2000, 1000);
	concrete.init({0, 1}, {0, 100});
	db.m_materials[CONCRETE] = concrete;
	MV::ConstructionType ct;
	ct.m_d = {0.2};
	ct.m_materialIds = {CONCRETE};
	db.m_constructions[CT_WALL] = ct;
	db.m_windows[WIN] = MV::WindowType("en:Window", 0.7, 0.6, 1.8);
	return db;
}

} // namespace roomtest

#endif // RoomModelTestUtilsH
