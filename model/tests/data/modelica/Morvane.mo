within ThreeWallRoom;
model Morvane
  Room theRoom annotation(Placement(visible = true, transformation(origin = {60, 0}, extent = {{-10, -10}, {10, 10}}, rotation = 0)));
  Climate climate annotation(Placement(visible = true, transformation(origin = {-80, 80}, extent = {{-10, -10}, {10, 10}}, rotation = 0)));
  Wall1 Wall1Instance annotation(Placement(visible = true, transformation(origin = {-40, 80}, extent = {{-5, -10}, {5, 10}}, rotation = 0)));
  Wall2 Wall2Instance annotation(Placement(visible = true, transformation(origin = {-40, 40}, extent = {{-5, -10}, {5, 10}}, rotation = 0)));
  Wall3 Wall3Instance annotation(Placement(visible = true, transformation(origin = {-40, 0}, extent = {{-5, -10}, {5, 10}}, rotation = 0)));

  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_a externalHeatPort "Thermal port for external connections" 
    annotation(
      Placement(
        transformation(extent={{90,-10},{110,10}}),
        iconTransformation(extent={{90,40},{110,60}})
      )
    );
  output Modelica.Blocks.Interfaces.RealOutput ambientTemperature "Ambient temperature in [K]" 
    annotation(
      Placement(
        transformation(origin={-110,0},extent={{-10,-10},{10,10}},rotation=-180),
        iconTransformation(origin={-100,50},extent={{-10,-10},{10,10}},rotation=-180)
      )
    );

equation
  climate.AmbientTemperature = Wall1Instance.T_left;
  connect(Wall1Instance.HeatPortRoom, theRoom.HeatPortWall[1]) annotation(Line(points = {{-35, 80}, {40, 80}, {40, 0}, {50, 0}, {50, 0}}));
  climate.AmbientTemperature = Wall2Instance.T_left;
  connect(Wall2Instance.HeatPortRoom, theRoom.HeatPortWall[2]) annotation(Line(points = {{-35, 40}, {40, 40}, {40, 0}, {50, 0}, {50, 0}}));
  climate.AmbientTemperature = Wall3Instance.T_left;
  connect(Wall3Instance.HeatPortRoom, theRoom.HeatPortWall[3]) annotation(Line(points = {{-35, 0}, {40, 0}, {40, 0}, {50, 0}, {50, 0}}));

  connect(theRoom.externalHeatPort, externalHeatPort) annotation(Line(points = {{70, 0}, {100, 0}, {100, 0}, {100, 0}}));
  climate.AmbientTemperature = ambientTemperature;
  annotation(
    Icon(
      coordinateSystem(extent={{-100,-100},{100,100}}),
      graphics={
        Bitmap(
          imageSource="iVBORw0KGgoAAAANSUhEUgAAAEAAAABACAMAAACdt4HsAAAADFBMVEUAAACqAADw8PA8PDzuTnmL
AAAABHRSTlMA////sy1AiAAAAGZJREFUeNrt0TEOwgAQA8EM9/8/Q0kkBEErKm57T+Pj2D5F3TeB
JtAEkuBU3X8v0ASaQBNoAk2gCTSBJLhQ3b8TaAJNoAk0gSbQBKrwaOZ2sZmXLyywwAI/AuapBRZY
4B+AiXVgO+7cjA+ZDChAuAAAAABJRU5ErkJggg==",
								extent={{-100,-100},{100,100}})}),
  experiment(StartTime = 0, StopTime = 31536000.0, Tolerance = 1e-05));
end Morvane;
