#ifndef AnnualEnergyDemandH
#define AnnualEnergyDemandH

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! Annual heating, cooling and dehumidification energy, all as positive numbers. */
struct AnnualEnergyDemand {
	bool		m_valid = false;
	double		m_heating = 0;			// kWh/a
	double		m_cooling = 0;			// kWh/a
	double		m_heatingPerArea = 0;	// kWh/(m2 a), 0 without a positive floor area
	double		m_coolingPerArea = 0;	// kWh/(m2 a)
	/*! Energy of the ideal cooling's dehumidification (its latent load), kWh/a. */
	double		m_dehumidification = 0;
};

/*! The annual energy figures of a run, computed afresh from the result series at every call;
	it only reads model and outputs. Without complete results (or with fewer than two outputs)
	the record is marked invalid, with zeros. */
AnnualEnergyDemand calculateAnnualEnergyDemand(const MV::MorvaneModel & model, const MV::OutputManager & outputs);

/*! The last output of the simulated year that the annual figures count (the hour 8760 at the
	most), or false without complete results. */
bool lastAnnualOutputIndex(const MV::OutputManager & outputs, unsigned int & last);

/*! Joules in kWh. */
const double J_TO_KWH = 2.7777777777777776e-7;

#endif // AnnualEnergyDemandH
