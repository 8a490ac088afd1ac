within ThreeWallRoom;
model Wall1 "A 1D Wall Model generated from Morvane"
  type HeatConductionCoefficient = Real(unit = "W/(m2.K)", min = 0) "Effective heat cunduction coefficient";
  type ThermalConductivity = Real(unit = "W/(m.K)", min = 0) "Thermal conductivity";
  parameter Integer n = 79 "Number of discretization elements";
  parameter Modelica.SIunits.Temperature T0 = 293.15 "Initial temperature";
  parameter Modelica.SIunits.Density rho[n] = {2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,2000,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30} "Material density";
  parameter Modelica.SIunits.SpecificHeatCapacity cp[n] = {1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500,1500} "Material specific heat capacity";
  parameter ThermalConductivity lambda[n] = {2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04,0.04} "Material thermal conductivity";
  parameter Modelica.SIunits.Length dx[n] = {0.002183819309832791,0.0023125886862366274,0.0024456343362987856,0.002582630316592516,0.002723176074311129,0.0028667922299354335,0.003012917337513832,0.0031609058866516105,0.0033100278168500478,0.003459469810148419,0.003608338609696682,0.003755666577867123,0.003900419656361376,0.00404150782194459,0.004177798045595061,0.0043081296620451235,0.0044313319445260955,0.004546243561186137,0.004651733471724018,0.004746722712943863,0.004830206428428164,0.004901275428485086,0.0049591365292046335,0.0050031309194482065,0.00503274984508827,0.005047646981084387,0.005047646981084397,0.0050327498450882585,0.005003130919448196,0.0049591365292046335,0.004901275428485109,0.004830206428428175,0.00474672271294383,0.004651733471724029,0.0045462435611861585,0.004431331944526074,0.0043081296620451235,0.004177798045595038,0.004041507821944612,0.003900419656361387,0.003755666577867123,0.0036083386096966708,0.003459469810148419,0.0033100278168500365,0.0031609058866516105,0.003012917337513832,0.0028667922299354443,0.00272317607431114,0.002582630316592516,0.0024456343362987635,0.0023125886862366053,0.002183819309832824,0.00216029663821869,0.002406339884928472,0.0026658768470929303,0.0029356812928988184,0.00321143937813247,0.0034877326674111154,0.003758110711197006,0.004015273101490598,0.004251371022803853,0.0044584228108096825,0.0046288185086341155,0.004755868252627517,0.0048343332674360435,0.0048608712326374,0.004834333267436055,0.004755868252627506,0.004628818508634127,0.004458422810809672,0.004251371022803864,0.004015273101490592,0.003758110711197006,0.0034877326674111154,0.003211439378132476,0.0029356812928988184,0.0026658768470929303,0.002406339884928455,0.002160296638218707} "Element discretization";
  parameter HeatConductionCoefficient alpha_left = 25 "Left heat conduction coefficient";
  parameter HeatConductionCoefficient alpha_right = 7.692307692307692 "Right heat conduction coefficient";
  parameter Modelica.SIunits.Area A = 12 "Net wall area";
  input Modelica.SIunits.Temperature T_left "Ambient temperature";
  Modelica.SIunits.EnergyDensity u[n] "Energy density of the wall";
  Modelica.SIunits.Temperature T[n] "Wall temperature";
  Modelica.SIunits.Temperature TsurfaceLeft "Left wall surface temperature";
  Modelica.SIunits.Temperature TsurfaceRight "Right wall surface temperature";
  Modelica.SIunits.HeatFlux q[n + 1] "Internal heat conduction flux, q[2] is the flux between elements 1 and 2.";
  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_a HeatPortRoom "Room side heat flow port" 
    annotation(
      Placement(transformation(extent = {{-10, -10}, {10, 10}}), 
      iconTransformation(extent = {{40, -10}, {60, 10}}))
    );
initial equation
  for i in 1:n loop
    u[i] = rho[i] * cp[i] * T0;
  end for;
equation
  for i in 1:n loop
    u[i] = rho[i] * cp[i] * T[i] "Energy storage relation, element 1";
  end for;
  TsurfaceRight = T[n] - 0.4730607805698335*(T[n-1] - T[n]);
  TsurfaceLeft = T[1] - 0.4856808616437385*(T[2] - T[1]);
  q[1] = alpha_left * (T_left - TsurfaceLeft) "Left heat conduction boundary condition";
  q[n + 1] = alpha_right * (TsurfaceRight - HeatPortRoom.T) "Right heat conduction boundary condition";
  // heat flux across interior cell interfaces
  for i in 2:n loop
    q[i] = 2 / (dx[i - 1] / lambda[i - 1] + dx[i] / lambda[i]) * (T[i - 1] - T[i]);
  end for;
  for i in 1:n loop
    der(u[i]) = (q[i] - q[i + 1]) / dx[i] "Energy conservation equation";
  end for;
  // mind sign definition, q[n + 1] is positive when heat flows out of right side of construction
  // but HeatPort.Q_flow is positive when heat is flowing into construction
  HeatPortRoom.Q_flow = -q[n + 1] * A;
  annotation(
    Icon(
      coordinateSystem(extent = {{-50, -100}, {50, 100}}, preserveAspectRatio = true, initialScale = 0.1, grid = {2, 2}), 
      graphics = {Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Forward, extent = {{-50, 100}, {-40, -100}}), Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Backward, extent = {{-40, 100}, {30, -100}}), Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Vertical, extent = {{30, 100}, {50, -100}})}
    )
  );
end Wall1;

